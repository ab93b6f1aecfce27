#pragma once

#include "platform/bitmap/Bitmap.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pm::test {

/// Overlapping rectangles of the palette's colours, from specks to blocks that span the picture,
/// so that it has short and long runs, equal rows and winding regions.
[[nodiscard]] Bitmap patchwork(int width, int height, const std::vector<Argb>& palette, unsigned seed);

/// A picture whose pixels are `colourAt(x, y)`: the plain way to say what an operation should give.
template <typename ColourAt>
[[nodiscard]] Bitmap pictureOf(int width, int height, ColourAt colourAt) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, colourAt(x, y));
        }
    }
    return picture;
}

/// Names the first pixel in which a channel differs by more than `tolerance`.
[[nodiscard]] testing::AssertionResult samePicture(const Bitmap& actual, const Bitmap& expected, int tolerance = 0);

} // namespace pm::test
