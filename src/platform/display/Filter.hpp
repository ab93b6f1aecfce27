#pragma once

#include "platform/core/Matrix.hpp"
#include "platform/display/Layer.hpp"

#include <span>
#include <variant>

namespace pm::display {

/// Softens an object. The amounts are the width and height of the blur, in the object's own units.
struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1; ///< Passes, from 1 to 4. More make the blur smoother, not softer.
};

/// Puts a blurred, coloured copy of an object's silhouette behind it.
struct GlowFilter {
    Argb colour = 0xFF000000;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1; ///< As for a blur.
};

using Filter = std::variant<BlurFilter, GlowFilter>;

/// The blur that a filter is, or that it is made with.
[[nodiscard]] BlurFilter blurOf(const Filter& filter);

/// How far filters carry colour beyond the content, along each axis. One filter never goes past its blur amounts.
[[nodiscard]] Point reachOf(std::span<const Filter> filters);

/// Filters a layer that was drawn through `transform`.
void applyFilter(const Filter& filter, const Matrix& transform, Layer& layer);

} // namespace pm::display
