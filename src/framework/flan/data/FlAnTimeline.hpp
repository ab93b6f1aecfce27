#pragma once

#include "framework/flan/data/FlAnFrame.hpp"
#include "platform/core/StringMap.hpp"

#include <vector>

namespace pm {

/// A run of frames, numbered from 1, some of which carry labels.
struct FlAnTimeline {
    /// `framesNum` + 1 slots: frame n is slot n, and slot 0 has no layers.
    std::vector<FlAnFrame> frames;
    int framesNum = 0;

    /// Every label, with the first frame that carries it.
    StringMap<int> frameLabels;

    /// The most images that one frame draws, those of nested timelines included.
    int maxImages = 0;

    friend bool operator==(const FlAnTimeline&, const FlAnTimeline&) = default;
};

/// Visits the layers of all frames of a timeline, which may be const or not.
template <typename Timeline, typename Visit>
void forEachLayer(Timeline& timeline, Visit visit) {
    for (auto& frame : timeline.frames) {
        for (auto& layer : frame.layers) {
            visit(layer);
        }
    }
}

} // namespace pm
