#pragma once

#include "platform/bitmap/Bitmap.hpp"

namespace pm::display {

/// A tint or a fade: each channel (0 to 255, not premultiplied) is multiplied, then its offset is added.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// The transform that applies this one first and `next` after it.
    [[nodiscard]] ColorTransform then(const ColorTransform& next) const;

    [[nodiscard]] Argb apply(Argb colour) const;

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace pm::display
