/*
 * Checks that premultiplying keeps the alpha byte and scales each colour byte by alpha over 255,
 * so 0xFF at alpha 0x80 becomes 0x80.
 */
#include "platform/display/Pixel.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace pm::display {
namespace {

TEST(Pixel, PremultiplyingScalesTheColourByItsAlphaAndLeavesNothingOfAClearPixel) {
    const std::pair<Argb, Premultiplied> cases[] = {
        {0xFF123456, 0xFF123456}, {0x00FF8040, 0}, {0x80FF0000, 0x80800000}, {0x01FFFFFF, 0x01010101}};
    for (const auto& [colour, expected] : cases) {
        EXPECT_EQ(premultiplied(colour), expected) << std::hex << colour;
    }
}

} // namespace
} // namespace pm::display
