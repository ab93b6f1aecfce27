#pragma once

#include "platform/display/TimelineClip.hpp"

#include <functional>
#include <vector>

namespace pm {

/// Lists and walks the CPU display list. The walks descend through timeline clips only, parents first.
class DisplayUtils {
public:
    static void removeChildren(display::Container& doc);

    /// A copy, bottom first, that later changes of the container do not touch.
    [[nodiscard]] static std::vector<display::DisplayObjectPtr> getChildren(const display::Container& doc);

    /// The same list. With `fixedLength` it has no spare room; keep it `const` to stop it from growing.
    [[nodiscard]] static std::vector<display::DisplayObjectPtr> getChildrenVector(const display::Container& doc,
                                                                                  bool fixedLength = true);

    static void stopAllTimelineClips(display::TimelineClip& mc);
    static void playAllTimelineClips(display::TimelineClip& mc);

    /// Calls `func` with the clip itself too. A clip's children are those it has after `func` has seen it.
    static void applyToAllTimelineClipChildren(display::TimelineClip& mc,
                                               const std::function<void(display::TimelineClip&)>& func);
};

} // namespace pm
