#pragma once

#include "framework/flan/data/FlAnClip.hpp"

#include <string>

namespace pm {

/// Makes sure, once, of everything that a player relies on in every frame: that each index lies in its table, and
/// that walking the parts on show ends soon whichever frames the timelines stand on.
class FlAnClipCheck {
public:
    // Each is far beyond anything that could be drawn sixty times a second.
    static constexpr int MAX_PATH_ID = 1 << 16;
    static constexpr int MAX_DEPTH = 64;
    static constexpr int MAX_LAYERS_ON_SHOW = 1 << 16;
    static constexpr int MAX_NESTED_TIMELINES = 1 << 18; ///< In all frames together, counted in each place they appear.

    /// Fills in `maxNonRef` when it is unset. Throws a `FormatError` with the name when the clip cannot be played.
    static void prepare(FlAnClip& clip, const std::string& name);
};

} // namespace pm
