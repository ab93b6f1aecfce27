#pragma once

#include "framework/flan/data/FlAnTimeline.hpp"

#include <memory>
#include <string>
#include <vector>

namespace pm {

/// One animation: an authored tree of timelines, reduced to plain records that any number of players can share.
struct FlAnClip {
    static constexpr int UNSET = -1;

    std::vector<FlAnTimeline> timelineLibrary;

    /// The dotted paths of the parts that can be addressed. Children come before their parent, so "" is the last.
    std::vector<std::string> pathLibrary;

    /// Names the root timeline and its path. Its matrix, pivot and alpha are not applied.
    FlAnLayer root;

    /// Where the authored clip stood when it was exported. Playback does not use it.
    Matrix originalTransform;

    /// The length of `pathLibrary` plus 1.
    int maxRef = UNSET;

    /// The largest path ID of any layer in any frame, referencable or not. A player fills it in when it is unset.
    int maxNonRef = UNSET;

    friend bool operator==(const FlAnClip&, const FlAnClip&) = default;
};

using FlAnClipPtr = std::shared_ptr<FlAnClip>;

/// What `maxNonRef` is to hold; 0 for a clip without layers. The root is in no frame, and does not count.
[[nodiscard]] int largestPathID(const FlAnClip& clip);

} // namespace pm
