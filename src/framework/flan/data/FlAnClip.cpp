/*
 * Walks the layers of a clip's timelines for the largest path ID, with 0 as the floor.
 */
#include "framework/flan/data/FlAnClip.hpp"

#include <algorithm>

namespace pm {

int largestPathID(const FlAnClip& clip) {
    int largest = 0;
    for (const FlAnTimeline& timeline : clip.timelineLibrary) {
        forEachLayer(timeline, [&](const FlAnLayer& layer) { largest = std::max(largest, layer.pathID); });
    }
    return largest;
}

} // namespace pm
