/*
 * Checks that numberText writes the shortest decimal that reads back as the same double, without
 * an exponent.
 */
#include "platform/core/NumberText.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace pm {
namespace {

using Limits = std::numeric_limits<double>;

TEST(NumberText, IsTheShortestPlainDecimal) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{3, "3"},
                 {-0.0, "0"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {1e-7, "0.0000001"},
                 {-Limits::infinity(), "-Infinity"},
                 {Limits::quiet_NaN(), "NaN"}};
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text);
    }
}

TEST(NumberText, TheLongestTextsReadBack) {
    // Without exponents these run long: lowest has 309 digits, and denorm_min needs 324 decimals,
    // its one digit 5 coming last.
    for (const double value : {Limits::lowest(), -Limits::min(), -Limits::denorm_min()}) {
        EXPECT_EQ(std::strtod(numberText(value).c_str(), nullptr), value);
    }
}

} // namespace
} // namespace pm
