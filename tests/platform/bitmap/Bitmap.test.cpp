/*
 * Checks that fills and copies are cut to the bitmap's edges and that impossible sizes throw.
 */
#include "platform/bitmap/Bitmap.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

constexpr Argb RED = 0xFFFF0000;

TEST(Bitmap, FillsAndCopiesAreClipped) {
    Bitmap source(4, 4);
    source.fillRect({2, -10, 1e12, 12}, RED);
    source.fillRect({9, 0, 4, 4}, RED);
    EXPECT_EQ(source.visibleBounds(), (Rectangle{2, 0, 2, 2}));

    Bitmap target(5, 5);
    target.copyPixels(source, {-1, -1, 10, 10}, {1, -2});
    // The copy shifts by (2, -1), so of the red square only (2, 1) lands inside, at (4, 0).
    EXPECT_EQ(target.visibleBounds(), (Rectangle{4, 0, 1, 1}));
    EXPECT_EQ(target.pixel(5, 0), 0U);
}

TEST(Bitmap, RefusesImpossibleSizes) {
    EXPECT_THROW(Bitmap(0, 1), std::length_error);
    EXPECT_THROW(Bitmap(1, Bitmap::MAX_SIDE_PIXELS + 1), std::length_error);
}

} // namespace
} // namespace pm
