/*
 * Empties containers and runs one action over a tree of timeline clips. The stop and play helpers
 * pass a member function to the shared recursive walk, which acts on a clip before looking at its
 * children. Because the action may change the display list, the loops read the live child list
 * anew at each step.
 */
#include "framework/utils/DisplayUtils.hpp"

namespace pm {

void DisplayUtils::removeChildren(display::Container& doc) {
    while (!doc.children().empty()) {
        doc.removeChild(*doc.children().front());
    }
}

std::vector<display::DisplayObjectPtr> DisplayUtils::getChildren(const display::Container& doc) {
    return {doc.children().begin(), doc.children().end()};
}

std::vector<display::DisplayObjectPtr> DisplayUtils::getChildrenVector(const display::Container& doc,
                                                                       bool fixedLength) {
    auto children = getChildren(doc);
    if (fixedLength) {
        children.shrink_to_fit();
    }
    return children;
}

void DisplayUtils::stopAllTimelineClips(display::TimelineClip& mc) {
    applyToAllTimelineClipChildren(mc, &display::TimelineClip::stop);
}

void DisplayUtils::playAllTimelineClips(display::TimelineClip& mc) {
    applyToAllTimelineClipChildren(mc, &display::TimelineClip::play);
}

void DisplayUtils::applyToAllTimelineClipChildren(display::TimelineClip& mc,
                                                  const std::function<void(display::TimelineClip&)>& func) {
    func(mc);
    const std::size_t count = mc.children().size();
    // The count taken here keeps children that are appended during the walk from being visited,
    // and the second test keeps the index in range if the list shrinks.
    for (std::size_t index = 0; index < count && index < mc.children().size(); ++index) {
        // The cast yields an owning pointer, so the clip outlives its own visit even if `func`
        // takes it off its parent.
        if (const auto clip = std::dynamic_pointer_cast<display::TimelineClip>(mc.children()[index])) {
            applyToAllTimelineClipChildren(*clip, func);
        }
    }
}

} // namespace pm
