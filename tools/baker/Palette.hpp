/*
 * Turns the game's packed colours into channels of type double, so that tracks can ease between
 * them without rounding at each step.
 */
#pragma once

#include "platform/display/Pixel.hpp"
#include "platform/extensions/views/Palette.hpp"
#include "tools/baker/Track.hpp"

namespace pm::baker {

/// A colour that a rig gives to a picture, with channels from 0 to 255.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// A share of 0 gives the first colour and 1 the second. An overshooting ease can pass a share
// above 1, which may carry a channel out of its range.
[[nodiscard]] inline Colour mix(const Colour& from, const Colour& to, double share) {
    return {mix(from.red, to.red, share), mix(from.green, to.green, share), mix(from.blue, to.blue, share)};
}

// Alpha is dropped, since a Colour has no place for it.
[[nodiscard]] constexpr Colour colourOf(Argb argb) {
    const auto pixel = display::Pixel::of(argb);
    return {static_cast<double>(pixel.red), static_cast<double>(pixel.green), static_cast<double>(pixel.blue)};
}

constexpr Colour INK = colourOf(extensions::palette::INK);
constexpr Colour PAPER = colourOf(extensions::palette::PAPER);
constexpr Colour GOLD = colourOf(extensions::palette::GOLD);
constexpr Colour ACCENT = colourOf(extensions::palette::ACCENT);

} // namespace pm::baker
