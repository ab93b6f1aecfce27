#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/physics/IsoFunction.hpp"

namespace pm {

/// Presents a bitmap as an iso function whose inside is the pixels that can be seen.
/// The bitmap is not copied: it must outlive this object, and changes to it show.
class BitmapDataIso final : public physics::IsoFunction {
public:
    explicit BitmapDataIso(const Bitmap& bitmap) : bitmapData(bitmap), bounds(bitmap.rect()) {}

    /// -1 for a pixel above 0x01000000; 1 for any other, and beyond the bitmap.
    [[nodiscard]] double iso(double x, double y) const override;

    const Bitmap& bitmapData;
    Rectangle bounds;
};

} // namespace pm
