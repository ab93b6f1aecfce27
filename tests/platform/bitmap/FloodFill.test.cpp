/*
 * Holds FloodFill against plainFill, a simple fill by stack, on a hundred patchworks, then checks
 * corners, starts outside the picture and a paint equal to the region's colour.
 */
#include "platform/bitmap/FloodFill.hpp"

#include "support/Pictures.hpp"

#include <algorithm>

namespace pm {
namespace {

constexpr Argb PAINT = 0xFF123456;

void plainFill(Bitmap& bitmap, int startX, int startY) {
    const Argb region = bitmap.pixel(startX, startY);
    std::vector<std::pair<int, int>> pending = {{startX, startY}};
    // Pixels may be pushed several times; a painted one no longer equals region and is dropped,
    // which ends the loop. PAINT must therefore differ from the region's colour.
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (bitmap.contains(x, y) && bitmap.pixel(x, y) == region) {
            bitmap.setPixel(x, y, PAINT);
            pending.insert(pending.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
    }
}

TEST(FloodFill, AgreesWithFillingPixelByPixel) {
    FloodFill fill;
    for (int seed = 0; seed < 100; ++seed) {
        // Two of the colours differ only in alpha.
        Bitmap picture = test::patchwork(100 + seed, 40, {0xFFFFFFFF, 0xFEFFFFFF, 0}, seed);
        Bitmap expected = picture;
        const int x = seed * 37 % picture.width();
        const int y = seed % picture.height();

        plainFill(expected, x, y);
        fill.apply(picture, x, y, PAINT);
        EXPECT_TRUE(test::samePicture(picture, expected)) << seed;
    }
}

TEST(FloodFill, DoesNotLeakThroughCorners) {
    // A checkerboard whose centre, (1 + 1) % 2 = 0, touches its like only at the corners.
    Bitmap picture = test::pictureOf(3, 3, [](int x, int y) { return static_cast<Argb>((x + y) % 2); });

    FloodFill().apply(picture, 1, 1, PAINT);

    EXPECT_EQ(std::ranges::count(picture.pixels(), PAINT), 1);
}

TEST(FloodFill, DoesNothingOutsideThePictureOrWithTheRegionsOwnColour) {
    Bitmap picture(4, 4);
    FloodFill fill;

    fill.apply(picture, -1, 0, PAINT);
    fill.apply(picture, 0, 4, PAINT);
    // A new bitmap is all 0, so here the paint equals the region.
    fill.apply(picture, 2, 2, 0);

    EXPECT_EQ(picture, Bitmap(4, 4));
}

} // namespace
} // namespace pm
