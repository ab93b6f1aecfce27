/*
 * Keeps a playback state for each timeline and each referencable image that a clip has on show. A
 * rebuild starts at the clip's root and descends through the layers of each timeline's current
 * frame, taking states from the pools where a slot is empty and marking those it reaches. A sweep
 * clears the marks and returns the states that had none. Each state is held twice, in a table for
 * lookup by path ID and in a list for walking, so both must change together.
 */
#include "framework/flan/player/FlAnStateTree.hpp"

#include <utility>

namespace pm {
namespace {

// The range test lets lookups take any ID. The update methods index the tables directly and rely
// on the IDs in the clip.
template <typename State>
State* stateIn(const std::vector<State*>& slots, int pathID) {
    return pathID >= 0 && pathID < std::ssize(slots) ? slots[pathID] : nullptr;
}

// Adds the state to the list only. The caller has to put it into its slot, or lookups will not
// find it.
template <typename State>
State* takeState(LinkedList<State>& list, int libraryID, int pathID) {
    State* const state = State::getFromPool();
    state->libraryID = libraryID;
    state->pathID = pathID;
    list.pushFront(*state);
    return state;
}

template <typename State, typename Dispose>
void sweepStates(LinkedList<State>& list, Dispose dispose) {
    typename LinkedList<State>::Walk walk(list);
    while (State* const state = walk.advance()) {
        // Reads and clears the mark in one go, so each state must be reached again before the next
        // sweep. Two sweeps without a rebuild between them would return every state.
        if (!std::exchange(state->isActive, false)) {
            dispose(*state);
        }
    }
}

} // namespace

FlAnStateTree::FlAnStateTree(const FlAnClip& clip)
    : _clip(clip),
      _flAnDisplayListTimeline(clip.pathLibrary.size() + 1),
      _flAnDisplayListNonRefTimeline(clip.maxNonRef + 1),
      _flAnDisplayListImage(clip.pathLibrary.size() + 1) {}

FlAnStateTree::~FlAnStateTree() {
    clear();
}

// Does not sweep, so parts that have left the frame keep their states until the next sweep.
void FlAnStateTree::rebuild(bool resetOnSwitch) {
    updateTimelineState(_clip.root.libraryID, _clip.root.pathID, true, resetOnSwitch);
}

void FlAnStateTree::sweep() {
    sweepStates(_timelineStatesList, [this](FlAnPlayerTimelineState& state) { disposeTimelineState(state); });
    sweepStates(_imageStatesList, [this](FlAnPlayerImageState& state) { disposeImageState(state); });
}

void FlAnStateTree::clear() {
    // Emptied tables have no slots, so the range test in stateIn turns away every ID and no state
    // is found once it is back in its pool.
    _flAnDisplayListTimeline.clear();
    _flAnDisplayListNonRefTimeline.clear();
    _flAnDisplayListImage.clear();
    FlAnPlayerImageState::returnListToPool(_imageStatesList.release());
    FlAnPlayerTimelineState::returnListToPool(_timelineStatesList.release());
}

// The two tables are numbered separately, so the same ID can mean a different timeline in each.
FlAnPlayerTimelineState* FlAnStateTree::timelineState(int pathID, bool referencable) const {
    return stateIn(referencable ? _flAnDisplayListTimeline : _flAnDisplayListNonRefTimeline, pathID);
}

FlAnPlayerImageState* FlAnStateTree::imageState(int pathID) const {
    return stateIn(_flAnDisplayListImage, pathID);
}

std::span<const FlAnLayer> FlAnStateTree::layersAt(int timelineID, int frame) const {
    const FlAnTimeline& timeline = _clip.timelineLibrary[timelineID];
    if (frame < 1 || frame > timeline.framesNum) {
        return {};
    }
    // Frames are indexed by their number, so entry 0 is not handed out.
    return timeline.frames[frame].layers;
}

void FlAnStateTree::updateTimelineState(int timelineID, int pathID, bool referencable, bool resetOnSwitch) {
    const int framesNum = _clip.timelineLibrary[timelineID].framesNum;
    // A reference to the slot, so that assigning a new state also enters it in the table.
    FlAnPlayerTimelineState*& state =
        (referencable ? _flAnDisplayListTimeline : _flAnDisplayListNonRefTimeline)[pathID];
    if (!state) {
        state = takeState(_timelineStatesList, timelineID, pathID);
        state->currentFrame = 1;
        // Set before setPlaying, which reads it. A recycled state still has the count of its
        // former timeline.
        state->totalFrames = framesNum;
        state->setPlaying(true);
        // The path held an image until now. Its state goes, so that an ID does not have one of
        // each kind.
        if (referencable && _flAnDisplayListImage[pathID]) {
            disposeImageState(*_flAnDisplayListImage[pathID]);
        }
    } else if (state->libraryID != timelineID) {
        state->libraryID = timelineID;
        state->totalFrames = framesNum;
        if (resetOnSwitch) {
            state->currentFrame = 1;
        } else if (state->currentFrame > framesNum) {
            // Wraps the number into the shorter timeline: with 5 frames, 12 becomes 2, and 10
            // becomes 5 rather than 0.
            state->currentFrame = (state->currentFrame - 1) % framesNum + 1;
        }
    }
    state->isActive = true;

    for (const FlAnLayer& layer : layersAt(timelineID, state->currentFrame)) {
        if (layer.type == FlAnLayer::TIMELINE) {
            updateTimelineState(layer.libraryID, layer.pathID, layer.referencable, resetOnSwitch);
        } else if (layer.referencable) {
            updateImageState(layer.libraryID, layer.pathID);
        }
    }
}

void FlAnStateTree::updateImageState(int imageNumber, int pathID) {
    FlAnPlayerImageState*& state = _flAnDisplayListImage[pathID];
    if (!state) {
        state = takeState(_imageStatesList, imageNumber, pathID);
        if (_flAnDisplayListTimeline[pathID]) {
            disposeTimelineState(*_flAnDisplayListTimeline[pathID]);
        }
    }
    state->isActive = true;
}

void FlAnStateTree::disposeTimelineState(FlAnPlayerTimelineState& state) {
    // The state does not record which table it is in, so it is compared with the one in the
    // referencable slot.
    const bool referencable = timelineState(state.pathID) == &state;
    (referencable ? _flAnDisplayListTimeline : _flAnDisplayListNonRefTimeline)[state.pathID] = nullptr;
    _timelineStatesList.remove(state);
    FlAnPlayerTimelineState::returnToPool(&state);
}

void FlAnStateTree::disposeImageState(FlAnPlayerImageState& state) {
    // The slot and the list let go first, since the state may be handed out again once it is in
    // the pool.
    _flAnDisplayListImage[state.pathID] = nullptr;
    _imageStatesList.remove(state);
    FlAnPlayerImageState::returnToPool(&state);
}

} // namespace pm
