#pragma once

#include "tools/baker/Track.hpp"

namespace pm::baker {

/// A colour that a rig gives to a picture, with channels from 0 to 255.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

[[nodiscard]] inline Colour mix(const Colour& from, const Colour& to, double share) {
    return {mix(from.red, to.red, share), mix(from.green, to.green, share), mix(from.blue, to.blue, share)};
}

constexpr Colour INK{0x17, 0x32, 0x4D};
constexpr Colour PAPER{0xFF, 0xFD, 0xF5};
constexpr Colour GOLD{0xFF, 0xC9, 0x3C};
constexpr Colour ACCENT{0xE8, 0x50, 0x3A};

} // namespace pm::baker
