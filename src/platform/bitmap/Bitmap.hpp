#pragma once

#include "platform/core/Rectangle.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace pm {

/// A colour as 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

[[nodiscard]] constexpr std::uint32_t alphaOf(Argb colour) {
    return colour >> 24;
}

[[nodiscard]] constexpr bool isVisible(Argb colour) {
    return alphaOf(colour) != 0;
}

/// A picture in memory: rows of `Argb` pixels from the top left.
/// Rectangles are in pixels, with fractions cut off, and are clipped to the picture.
class Bitmap {
public:
    static constexpr int MAX_SIDE_PIXELS = 8192;

    /// Throws `std::length_error` unless both sides are from 1 to `MAX_SIDE_PIXELS`.
    Bitmap(int width, int height, Argb fill = 0);

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] Rectangle rect() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }

    [[nodiscard]] bool contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }

    /// 0 outside the picture.
    [[nodiscard]] Argb pixel(int x, int y) const { return contains(x, y) ? row(y)[x] : 0; }

    /// Does nothing outside the picture.
    void setPixel(int x, int y, Argb colour);

    [[nodiscard]] std::span<Argb> pixels() { return _pixels; }
    [[nodiscard]] std::span<const Argb> pixels() const { return _pixels; }
    [[nodiscard]] std::span<Argb> row(int y) { return pixels().subspan(rowStart(y), _width); }
    [[nodiscard]] std::span<const Argb> row(int y) const { return pixels().subspan(rowStart(y), _width); }

    void fillRect(const Rectangle& area, Argb colour);

    /// Replaces the pixels from `corner` on by those of an area of another picture, as far as both reach.
    void copyPixels(const Bitmap& source, const Rectangle& area, Point corner);

    /// The smallest rectangle around the pixels whose alpha is not 0; empty when there are none.
    [[nodiscard]] Rectangle visibleBounds() const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    [[nodiscard]] std::size_t rowStart(int y) const { return static_cast<std::size_t>(y) * _width; }

    int _width;
    int _height;
    std::vector<Argb> _pixels;
};

} // namespace pm
