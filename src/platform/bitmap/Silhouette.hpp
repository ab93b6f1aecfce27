#pragma once

#include "platform/bitmap/Bitmap.hpp"

// Effects along the outline of what a picture shows against its transparent pixels.

namespace pm {

/// A sharp shadow that the transparent parts of a picture, and whatever lies above it, cast straight down onto the
/// rest.
struct InnerShadow {
    int distance = 0; ///< Pixels, not negative.
    Argb colour = 0;  ///< Its alpha is not used.
    int strength = 1; ///< Multiplies the shadow of half-transparent pixels.
};

/// Tints the visible pixels that the shadow falls on. Every pixel keeps its alpha.
void drawInnerShadow(Bitmap& bitmap, const InnerShadow& shadow);

/// Takes the stair steps out of the outline of a picture whose pixels are either opaque or transparent.
/// Corners are rounded by a few pixels. Pixels that were transparent take the red, green and blue of `fringe`.
/// Level and upright stretches stay sharp, and the picture's own edges are no part of the outline.
void smoothOutline(Bitmap& bitmap, Argb fringe);

} // namespace pm
