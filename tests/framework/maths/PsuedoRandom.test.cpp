/*
 * Pins the generator to known values of the sequence that multiplies by 16807 modulo 2^31 - 1, so
 * that a given seed keeps yielding the same numbers.
 */
#include "framework/maths/PsuedoRandom.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

TEST(PsuedoRandom, FollowsTheMinimalStandardSequence) {
    PsuedoRandom random;
    EXPECT_EQ(random.getNum(), 16807 / 1073741823.0);
    EXPECT_EQ(random.getInt(), 282475249);
    // getInt() returns the low 30 bits, while the seed keeps the whole value, on which the next
    // step depends.
    EXPECT_EQ(random.getInt(), 1622650073 - (1 << 30));
    // With the three draws above, the loop makes 10000.
    for (int i = 3; i < 10000; ++i) {
        random.getInt();
    }
    EXPECT_EQ(random.seed, 1043618065);
}

TEST(PsuedoRandom, NegativeSeedsStayNegativeAndZeroStaysZero) {
    PsuedoRandom negative(-1);
    EXPECT_EQ(negative.getInt(), (1 << 30) - 16807);
    EXPECT_EQ(negative.seed, -16807);
    EXPECT_EQ(PsuedoRandom(0).getInt(), 0);
    // The seed equals the modulus, so the product leaves no remainder.
    EXPECT_EQ(PsuedoRandom(2147483647).getInt(), 0);
}

} // namespace
} // namespace pm
