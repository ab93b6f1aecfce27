/*
 * Compares the fast sine and cosine with the standard library over nearly five turns each way, and
 * pins down how they behave at exact, huge and infinite angles.
 */
#include "framework/maths/FastTrig.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace pm {
namespace {

TEST(FastTrig, StaysWithinAThousandthOverManyTurns) {
    for (double angle = -30; angle < 30; angle += 0.01) {
        ASSERT_NEAR(fastTrig::sin(angle), std::sin(angle), 0.0011) << angle;
        ASSERT_NEAR(fastTrig::cos(angle), std::cos(angle), 0.0011) << angle;
    }
    EXPECT_EQ(fastTrig::sin(0), 0);
    EXPECT_NEAR(fastTrig::cos(std::numbers::pi / 2), -8.1e-9, 0.1e-9);
}

// Subtracting one turn from 1e300 leaves it unchanged, so a reduction that loops turn by turn
// would never end here.
TEST(FastTrig, AbsurdAnglesReturn) {
    EXPECT_LE(std::abs(fastTrig::sin(1e300)), 1);
    EXPECT_TRUE(std::isnan(fastTrig::sin(std::numeric_limits<double>::infinity())));
}

} // namespace
} // namespace pm
