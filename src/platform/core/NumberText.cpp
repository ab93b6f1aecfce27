/*
 * Settles the values with a fixed spelling first, then lets `to_chars` write the digits into a
 * buffer on the stack.
 */
#include "platform/core/NumberText.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace pm {
namespace {

/// The smallest real has 323 zeros after its point.
constexpr std::size_t LONGEST_TEXT = 350;

} // namespace

std::string numberText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Negative zero compares equal to 0, so it never reaches `to_chars`, which would keep its
    // sign.
    if (value == 0) {
        return "0";
    }
    std::array<char, LONGEST_TEXT> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed).ptr};
}

} // namespace pm
