#pragma once

#include "framework/flan/player/state/FlAnPooledState.hpp"

#include <limits>

namespace pm {

/// The playback state of a referencable image: its extra placement and its quad modifiers.
/// The modifiers survive recycling, so whoever sets them clears them when done.
class FlAnPlayerImageState final : public FlAnPooledState<FlAnPlayerImageState> {
public:
    /// Turns on the modifiers below.
    bool quadMod = false;

    // Texture coordinates for the top left, top right, bottom left and bottom right corner.
    std::optional<Point> quadCorner0;
    std::optional<Point> quadCorner1;
    std::optional<Point> quadCorner2;
    std::optional<Point> quadCorner3;

    // Factors along the batch's axes, about the place of the image's first pixel. 0 and NaN are off.
    double quadScaleX = std::numeric_limits<double>::quiet_NaN();
    double quadScaleY = std::numeric_limits<double>::quiet_NaN();
};

} // namespace pm
