/*
 * Holds threshold, drawScaled and fillEllipse against pictures worked out a pixel at a time.
 * Geometry is judged at pixel centres, and both drawing calls are also given areas that reach past
 * the picture or miss it.
 */
#include "platform/bitmap/Painting.hpp"

#include "support/Pictures.hpp"

#include <cmath>
#include <string_view>

namespace pm {
namespace {

constexpr Argb PAINT = 0xFF123456;

TEST(Painting, ThresholdComparesMaskedPixelsAsUnsignedNumbers) {
    using enum Comparison;
    struct Case {
        Comparison comparison;
        Argb value;
        Argb mask;
        std::string_view painted;
    };
    // The first and last have the top bit set; compared as signed numbers they would fall below
    // 0x7F000011 and fail the GREATER case.
    const std::vector<Argb> pixels = {0xFF00000F, 0x00FFFF10, 0x7F000011, 0x80000010};

    for (const Case& c : {
             // The mask applies to the value as well: 0xAB10 becomes 0x10, and of 0x0F, 0x10, 0x11
             // and 0x10 only the first is less. Unmasked, it would let all four through.
             Case{LESS, 0xAB10, 0xFF, "x..."},
             Case{LESS_OR_EQUAL, 0x10, 0xFF, "xx.x"},
             Case{EQUAL, 0x10, 0xFF, ".x.x"},
             Case{NOT_EQUAL, 0x80000010, 0xFFFFFFFF, "xxx."},
             Case{GREATER_OR_EQUAL, 0x10, 0xFF, ".xxx"},
             Case{GREATER, 0x7F000011, 0xFFFFFFFF, "x..x"},
         }) {
        Bitmap picture = test::pictureOf(23, 1, [&](int x, int) { return pixels[x % 4]; });
        threshold(picture, c.comparison, c.value, PAINT, c.mask);
        const auto expected = [&](int x, int) { return c.painted[x % 4] == 'x' ? PAINT : pixels[x % 4]; };
        EXPECT_TRUE(test::samePicture(picture, test::pictureOf(23, 1, expected))) << c.painted;
    }
}

TEST(Painting, ScaledDrawingTakesTheColourUnderEachPixelsCentre) {
    const Bitmap source = test::pictureOf(10, 8, [](int x, int y) { return static_cast<Argb>(y * 10 + x); });

    for (const Rectangle& area : std::initializer_list<Rectangle>{
             {0, 0, 40, 32}, {3, 2, 10, 8}, {-7.3, -4.1, 71, 53}, {5.2, 6.3, 3.1, 2.9}, {4, 4, 0, 9}, {50, 0, 9, 9}}) {
        Bitmap picture(40, 32, PAINT);
        drawScaled(picture, source, area);
        const Bitmap expected = test::pictureOf(40, 32, [&](int x, int y) {
            // With the 40 by 32 area, column 5 has its centre at 5.5 and takes source column 5.5 *
            // 10 / 40 = 1. The area of width 0 holds no centre, so nothing is divided by it.
            const Point centre{x + 0.5, y + 0.5};
            return !area.contains(centre) ? PAINT
                                          : source.pixel(static_cast<int>((centre.x - area.x) * 10 / area.width),
                                                         static_cast<int>((centre.y - area.y) * 8 / area.height));
        });
        EXPECT_TRUE(test::samePicture(picture, expected)) << area.width << " x " << area.height;
    }
}

TEST(Painting, EllipseCoversThePixelsWhoseCentresItHolds) {
    for (const Rectangle& bounds : {Rectangle{4, 3, 30, 14}, Rectangle{-9.5, -6, 60, 31}, Rectangle{70, 5, 8, 8}}) {
        Bitmap picture(40, 20);
        fillEllipse(picture, bounds, PAINT);
        const Bitmap expected = test::pictureOf(40, 20, [&](int x, int y) {
            const Point offset = Point{x + 0.5, y + 0.5} - bounds.centre();
            // Dividing by the full width and height turns the ellipse into a circle of radius 0.5.
            return std::hypot(offset.x / bounds.width, offset.y / bounds.height) < 0.5 ? PAINT : 0;
        });
        EXPECT_TRUE(test::samePicture(picture, expected)) << bounds.x;
    }
}

} // namespace
} // namespace pm
