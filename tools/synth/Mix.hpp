#pragma once

#include "tools/synth/Wave.hpp"

#include <array>

namespace pm::synth {

/// Where a layer goes in a mix.
struct Placing {
    double db = 0;  ///< Of the layer's peak, whatever its own level is.
    double at = 0;  ///< Seconds.
    double pan = 0; ///< From -1, left, to 1, right.
};

/// A sound in stereo, built up layer by layer. Both sides always have the same length.
struct Mix {
    std::array<Wave, 2> sides;

    Mix& add(const Wave& layer, Placing placing = {});

    /// Adds the echoes of a space that rings for this many seconds, `db` below the sound itself.
    Mix& room(double ring, double db);
};

} // namespace pm::synth
