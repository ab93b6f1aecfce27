/*
 * Checks the function that tells a tracer whether a point of a bitmap is solid, with -1 for inside
 * and 1 for outside.
 */
#include "framework/physics/utils/BitmapDataIso.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

TEST(BitmapDataIso, PixelsAboveTheFaintestBlackAreInside) {
    Bitmap bitmap(1, 1);
    // The iso is made before the pixels are set and still sees them, as it reads the caller's
    // bitmap at each call. The bitmap therefore has to outlive it.
    const BitmapDataIso iso(bitmap);
    // The whole colour is compared as one number, so white without alpha, 0x00FFFFFF, stays
    // outside, and the limit 0x01000000 itself does too.
    const std::vector<std::pair<Argb, double>> cases{
        {0x00000000, 1}, {0x00FFFFFF, 1}, {0x01000000, 1}, {0x01000001, -1}, {0xFF000000, -1}};
    for (const auto& [colour, expected] : cases) {
        bitmap.setPixel(0, 0, colour);
        EXPECT_EQ(iso.iso(0, 0), expected) << std::hex << colour;
    }
}

// Cutting towards zero turns 7.9 into 7 but also -0.9 into 0, so the first pixel reaches out to
// just short of -1. The value 1e300 fits no int, and converting it to one would be undefined.
TEST(BitmapDataIso, CutsFractionsTowardsZeroAndEndsWithTheBitmap) {
    Bitmap bitmap(8, 4);
    bitmap.setPixel(7, 3, 0xFF000000);
    bitmap.setPixel(0, 0, 0xFF000000);
    const BitmapDataIso iso(bitmap);

    EXPECT_EQ(iso.bounds, (Rectangle{0, 0, 8, 4}));
    EXPECT_EQ(iso.iso(7.9, 3.2), -1);
    EXPECT_EQ(iso.iso(-0.9, -0.9), -1);
    for (const Point outside : {Point{6.9, 3}, Point{8, 3}, Point{7, 4}, Point{-1, 0}, Point{1e300, 0}}) {
        EXPECT_EQ(iso.iso(outside.x, outside.y), 1) << outside.x << ", " << outside.y;
    }
}

} // namespace
} // namespace pm
