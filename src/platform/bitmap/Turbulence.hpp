#pragma once

#include "platform/bitmap/Bitmap.hpp"

#include <cstdint>

namespace pm {

/// Fills a picture with opaque grey noise: light blobs about `cellPixels` across, parted by thin dark lines.
///
/// It is the first channel of one octave of SVG 1.1's turbulence function, without stitching.
/// Stored seeds rely on every pixel of it. Throws `std::invalid_argument` unless `cellPixels` is positive.
void drawTurbulence(Bitmap& bitmap, int cellPixels, std::int32_t seed);

} // namespace pm
