#pragma once

#include "platform/bitmap/Bitmap.hpp"

#include <variant>

namespace pm::display {

/// Softens an object. The amounts are the width and height of the blur, in the object's own units.
struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1; ///< Passes.
};

/// Puts a blurred, coloured copy of an object's silhouette behind it.
struct GlowFilter {
    Argb colour = 0xFF000000;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1; ///< Passes.
};

using Filter = std::variant<BlurFilter, GlowFilter>;

} // namespace pm::display
