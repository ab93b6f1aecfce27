/*
 * Keeps a picture's pixels in one block and fills, copies and measures areas of it. Areas arrive
 * as real numbers; `clip` turns each axis into a range of whole pixels inside given limits, and
 * the loops then work row by row on spans without testing single pixels.
 */
#include "platform/bitmap/Bitmap.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pm {
namespace {

/// A range of columns or rows; `end` is not part of it.
struct Range {
    int begin = 0;
    int end = 0;
};

int toPixels(double value) {
    constexpr double FAR_OUTSIDE = 1 << 24;
    // Limiting values to 2^24 either way keeps the cast defined and lets later sums fit an `int`.
    // NaN fails the comparison and becomes -2^24.
    return value > -FAR_OUTSIDE ? static_cast<int>(std::min(value, FAR_OUTSIDE)) : -static_cast<int>(FAR_OUTSIDE);
}

Range clip(double start, double length, int low, int high) {
    const int begin = std::max(toPixels(start), low);
    // The end is counted from the unclipped start, so a start of -3 and a length of 10 leave
    // columns 0 to 6. A negative length gives an empty range.
    return {begin, std::max(begin, std::min(toPixels(start) + toPixels(length), high))};
}

std::size_t checkedArea(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::MAX_SIDE_PIXELS) {
        throw std::length_error("A bitmap cannot be " + std::to_string(width) + " x " + std::to_string(height));
    }
    return static_cast<std::size_t>(width) * height;
}

} // namespace

Bitmap::Bitmap(int width, int height, Argb fill)
    : _width(width), _height(height), _pixels(checkedArea(width, height), fill) {}

void Bitmap::setPixel(int x, int y, Argb colour) {
    if (contains(x, y)) {
        row(y)[x] = colour;
    }
}

void Bitmap::fillRect(const Rectangle& area, Argb colour) {
    const Range columns = clip(area.x, area.width, 0, _width);
    const Range rows = clip(area.y, area.height, 0, _height);
    // An empty range may begin beyond the row, where `subspan` must not be called; hence the test
    // of the columns.
    for (int y = rows.begin; y < rows.end && columns.begin < columns.end; ++y) {
        std::ranges::fill(row(y).subspan(columns.begin, columns.end - columns.begin), colour);
    }
}

void Bitmap::copyPixels(const Bitmap& source, const Rectangle& area, Point corner) {
    const int dx = toPixels(corner.x) - toPixels(area.x);
    const int dy = toPixels(corner.y) - toPixels(area.y);
    // The limits are in source columns: column c lands on c + dx, which must lie inside this
    // picture. With dx = -3 the copy starts at source column 3, which lands on 0.
    const Range columns = clip(area.x, area.width, std::max(0, -dx), std::min(source._width, _width - dx));
    const Range rows = clip(area.y, area.height, std::max(0, -dy), std::min(source._height, _height - dy));
    for (int y = rows.begin; y < rows.end && columns.begin < columns.end; ++y) {
        std::ranges::copy(source.row(y).subspan(columns.begin, columns.end - columns.begin),
                          row(y + dy).begin() + (columns.begin + dx));
    }
}

Rectangle Bitmap::visibleBounds() const {
    Rectangle bounds;
    for (int y = 0; y < _height; ++y) {
        const auto line = row(y);
        const auto first = std::ranges::find_if(line, isVisible);
        if (first != line.end()) {
            // The base of a reverse iterator is one past the pixel it found: visible pixels at 3
            // and 7 give 3 and 8, a width of 5.
            const auto end = std::find_if(line.rbegin(), line.rend(), isVisible).base();
            bounds = bounds.united({static_cast<double>(first - line.begin()), static_cast<double>(y),
                                    static_cast<double>(end - first), 1});
        }
    }
    return bounds;
}

} // namespace pm
