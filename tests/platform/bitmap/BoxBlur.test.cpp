/*
 * Holds BoxBlur against plainPass, which sums the box afresh for each pixel. The reference runs
 * across first and then down over the already rounded result, so both must round alike between the
 * passes. Flat pictures and refused sizes are checked on their own.
 */
#include "platform/bitmap/BoxBlur.hpp"

#include "support/Pictures.hpp"

#include <algorithm>

namespace pm {
namespace {

/// One pass, by adding up the whole box for every channel of every pixel.
Bitmap plainPass(const Bitmap& source, int side, int stepX, int stepY) {
    return test::pictureOf(source.width(), source.height(), [&](int x, int y) {
        Argb mean = 0;
        for (const int shift : {0, 8, 16, 24}) {
            Argb sum = 0;
            // An even box reaches one pixel further back than ahead: side 2 covers offsets -1 and
            // 0, side 3 covers -1 to 1.
            for (int i = -side / 2; i < side - side / 2; ++i) {
                // Beyond the edge the nearest edge pixel counts again, so the divisor stays side.
                const Argb pixel = source.pixel(std::clamp(x + i * stepX, 0, source.width() - 1),
                                                std::clamp(y + i * stepY, 0, source.height() - 1));
                sum += pixel >> shift & 0xFF;
            }
            // Adding half the side rounds to nearest: 255 and 0 in a box of 2 give (255 + 1) / 2 =
            // 128.
            mean |= (sum + side / 2) / side << shift;
        }
        return mean;
    });
}

TEST(BoxBlur, AgreesWithAddingUpEveryBox) {
    struct Case {
        int boxWidth;
        int boxHeight;
        int tolerance;
    };
    const std::vector<Argb> palette = {0xFFFFFFFF, 0x00000000, 0xFF00FF00, 0x80FE0137};

    for (const Case& c : {Case{128, 128, 0}, Case{2, 16, 0}, Case{32, 2, 0}, Case{3, 5, 0}, Case{127, 99, 2}}) {
        // One blur serves pictures of several sizes, some smaller than its box.
        BoxBlur blur(c.boxWidth, c.boxHeight);
        for (const auto& [width, height] : {std::pair{37, 21}, {150, 140}, {1, 1}, {1, 70}, {70, 1}}) {
            Bitmap picture = test::patchwork(width, height, palette, c.boxWidth);
            const Bitmap expected = plainPass(plainPass(picture, c.boxWidth, 1, 0), c.boxHeight, 0, 1);
            blur.apply(picture);
            EXPECT_TRUE(test::samePicture(picture, expected, c.tolerance))
                << "box " << c.boxWidth << " x " << c.boxHeight << " on " << width << " x " << height;
        }
    }
}

TEST(BoxBlur, LeavesOneColourAsItIsWhateverTheBox) {
    const Bitmap flat(9, 9, 0xFF00FE80);
    // The mean of equal values must be that value for each divisor, so a rounding slip at one side
    // shows here.
    for (int side = BoxBlur::MIN_SIDE_PIXELS; side <= BoxBlur::MAX_SIDE_PIXELS; ++side) {
        Bitmap picture = flat;
        BoxBlur(side, side).apply(picture);
        EXPECT_TRUE(test::samePicture(picture, flat)) << side;
    }
}

TEST(BoxBlur, RefusesSidesItCannotAverage) {
    EXPECT_THROW(BoxBlur(0, 8), std::invalid_argument);
    EXPECT_THROW(BoxBlur(8, BoxBlur::MAX_SIDE_PIXELS + 1), std::invalid_argument);
}

} // namespace
} // namespace pm
