#pragma once

#include "platform/bitmap/Bitmap.hpp"

// Operations that paint whole pixels: none of them blends, so a picture of a few colours keeps just those.

namespace pm {

enum class Comparison { LESS, LESS_OR_EQUAL, EQUAL, NOT_EQUAL, GREATER_OR_EQUAL, GREATER };

/// Gives `colour` to every pixel for which `(pixel & mask) comparison (value & mask)` holds.
void threshold(Bitmap& bitmap, Comparison comparison, Argb value, Argb colour, Argb mask = 0xFFFFFFFF);

/// Stretches `source` over an area of another picture, without smoothing: a pixel takes the colour under its centre.
void drawScaled(Bitmap& target, const Bitmap& source, const Rectangle& area);

/// Gives `colour` to the pixels whose centres lie inside the ellipse.
void fillEllipse(Bitmap& bitmap, const Rectangle& bounds, Argb colour);

} // namespace pm
