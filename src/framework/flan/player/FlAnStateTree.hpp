#pragma once

#include "framework/flan/data/FlAnClip.hpp"
#include "framework/flan/player/state/FlAnPlayerImageState.hpp"
#include "framework/flan/player/state/FlAnPlayerTimelineState.hpp"
#include "framework/utils/LinkedList.hpp"

#include <span>
#include <vector>

namespace pm {

/// The playback states of one player's live parts, indexed by path ID.
/// A rebuild gives a state to every part on show; a sweep returns those that no rebuild has reached since the last.
class FlAnStateTree {
public:
    using TimelineList = LinkedList<FlAnPlayerTimelineState>;

    /// The clip has passed `FlAnClipCheck`, and lives until the tree is cleared.
    explicit FlAnStateTree(const FlAnClip& clip);
    ~FlAnStateTree();

    /// With `resetOnSwitch` a path that now holds another timeline starts at frame 1, or else keeps its frame number.
    void rebuild(bool resetOnSwitch);
    void sweep();

    /// Returns every state to its pool. Nothing is found from then on, and the tree is not rebuilt again.
    void clear();

    // Null for any ID without such a state.
    [[nodiscard]] FlAnPlayerTimelineState* timelineState(int pathID, bool referencable = true) const;
    [[nodiscard]] FlAnPlayerImageState* imageState(int pathID) const;

    /// Every timeline state, the newest first.
    [[nodiscard]] TimelineList& timelineStates() { return _timelineStatesList; }

    /// The layers of a timeline's frame; none for a number outside the timeline.
    [[nodiscard]] std::span<const FlAnLayer> layersAt(int timelineID, int frame) const;

private:
    void updateTimelineState(int timelineID, int pathID, bool referencable, bool resetOnSwitch);
    void updateImageState(int imageNumber, int pathID);
    void disposeTimelineState(FlAnPlayerTimelineState& state);
    void disposeImageState(FlAnPlayerImageState& state);

    const FlAnClip& _clip;

    // Slots by path ID. Images that are not referencable get no state, so they need no table.
    std::vector<FlAnPlayerTimelineState*> _flAnDisplayListTimeline;
    std::vector<FlAnPlayerTimelineState*> _flAnDisplayListNonRefTimeline;
    std::vector<FlAnPlayerImageState*> _flAnDisplayListImage;

    TimelineList _timelineStatesList;
    LinkedList<FlAnPlayerImageState> _imageStatesList;
};

} // namespace pm
