#include "framework/physics/utils/BitmapDataIso.hpp"

namespace pm {

namespace {

constexpr Argb HIGHEST_EMPTY_PIXEL = 0x01000000;

} // namespace

double BitmapDataIso::iso(double x, double y) const {
    // Fractions are cut off towards zero, so the first row and column begin just after -1.
    const bool isInBitmap = x > -1 && x < bitmapData.width() && y > -1 && y < bitmapData.height();
    return isInBitmap && bitmapData.pixel(static_cast<int>(x), static_cast<int>(y)) > HIGHEST_EMPTY_PIXEL ? -1 : 1;
}

} // namespace pm
