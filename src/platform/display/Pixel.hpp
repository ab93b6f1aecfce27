#pragma once

#include "platform/bitmap/Bitmap.hpp"

#include <algorithm>

namespace pm::display {

/// A colour as 0xAARRGGBB whose red, green and blue are already multiplied by its alpha.
using Premultiplied = std::uint32_t;

/// The four channels of a colour, each from 0 to `FULL`.
struct Pixel {
    static constexpr std::uint32_t FULL = 255;

    std::uint32_t alpha = 0;
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;

    [[nodiscard]] static constexpr Pixel of(std::uint32_t colour) {
        return {colour >> 24, colour >> 16 & FULL, colour >> 8 & FULL, colour & FULL};
    }

    [[nodiscard]] constexpr std::uint32_t packed() const { return alpha << 24 | red << 16 | green << 8 | blue; }
};

/// The nearest channel value; 0 for what is not a number.
[[nodiscard]] constexpr std::uint32_t toChannel(double value) {
    return value > 0 ? static_cast<std::uint32_t>(std::min(value + 0.5, double{Pixel::FULL})) : 0;
}

/// All four channels multiplied by `share` / `Pixel::FULL`.
[[nodiscard]] constexpr Premultiplied faded(Premultiplied colour, std::uint32_t share) {
    const auto fade = [share](std::uint32_t channel) { return (channel * share + Pixel::FULL / 2) / Pixel::FULL; };
    const Pixel in = Pixel::of(colour);
    return Pixel{fade(in.alpha), fade(in.red), fade(in.green), fade(in.blue)}.packed();
}

[[nodiscard]] constexpr Premultiplied over(Premultiplied top, Premultiplied bottom) {
    return top + faded(bottom, Pixel::FULL - alphaOf(top));
}

[[nodiscard]] constexpr Premultiplied premultiplied(Argb colour) {
    // Most pixels of a picture are solid or clear, and for those the answer needs no arithmetic.
    switch (const std::uint32_t alpha = alphaOf(colour)) {
    case Pixel::FULL:
        return colour;
    case 0:
        return 0;
    default:
        return faded(colour | Pixel::FULL << 24, alpha);
    }
}

[[nodiscard]] constexpr Argb unpremultiplied(Premultiplied colour) {
    const Pixel in = Pixel::of(colour);
    if (in.alpha == 0 || in.alpha == Pixel::FULL) {
        return colour;
    }
    const auto restore = [&in](std::uint32_t channel) {
        return std::min((channel * Pixel::FULL + in.alpha / 2) / in.alpha, Pixel::FULL);
    };
    return Pixel{in.alpha, restore(in.red), restore(in.green), restore(in.blue)}.packed();
}

/// One colour laid over another, neither of them premultiplied.
[[nodiscard]] constexpr Argb blended(Argb top, Argb bottom) {
    if (alphaOf(top) == 0) {
        return bottom;
    }
    return alphaOf(bottom) == 0 ? top : unpremultiplied(over(premultiplied(top), premultiplied(bottom)));
}

} // namespace pm::display
