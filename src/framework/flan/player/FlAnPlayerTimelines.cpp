// A player's operations on timelines: playback, gotos and listeners.

#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/core/Lookup.hpp"
#include "platform/core/Random.hpp"

#include <algorithm>
#include <utility>

namespace pm {
namespace {

// Keeps the current frame but drops the time gathered, so that this frame lasts its full length
// again. It goes through setPlaying because a timeline of one frame must not play.
void restart(FlAnPlayerTimelineState* state, bool shouldPlay) {
    if (state) {
        state->setPlaying(shouldPlay);
        state->accumulator = 0;
    }
}

} // namespace

void FlAnPlayer::playByID(int pathID) {
    restart(getTimelineStateByID(pathID), true);
}

void FlAnPlayer::stopByID(int pathID) {
    restart(getTimelineStateByID(pathID), false);
}

// Walks the list instead of the path IDs, and so also reaches the timelines that are not
// referencable.
void FlAnPlayer::stopAll() {
    for (FlAnPlayerTimelineState* state = _states.timelineStates().head(); state; state = state->next) {
        restart(state, false);
    }
}

bool FlAnPlayer::isPlayingByID(int pathID) const {
    const FlAnPlayerTimelineState* const state = getTimelineStateByID(pathID);
    return state && state->isPlaying;
}

void FlAnPlayer::setFramerateByID(int framesPerSecond, int pathID) {
    if (FlAnPlayerTimelineState* const state = getTimelineStateByID(pathID)) {
        // A rate of 0 gives frames of infinite length.
        state->frameLength = 1000.0 / framesPerSecond;
    }
}

void FlAnPlayer::setLoopingByID(FlAnLooping looping, int pathID) {
    if (FlAnPlayerTimelineState* const state = getTimelineStateByID(pathID)) {
        state->loopingType = looping;
    }
}

// The shared course of the gotos. `isChange` tells whether the request differs from the present
// state, and `move` gives the new frame and may write to the state on the way.
template <typename IsChange, typename Move>
bool FlAnPlayer::applyGoto(int pathID, bool shouldPlay, bool force, IsChange isChange, Move move) {
    FlAnPlayerTimelineState* const state = getTimelineStateByID(pathID);
    if (!state) {
        return false;
    }
    // Done before the test for a change, so a goto to the frame on show can still start or stop
    // the timeline, although it returns false.
    state->setPlaying(shouldPlay);
    if (!force && checkForChangeOnGoto && !isChange(*state)) {
        return false;
    }
    state->accumulator = 0;
    state->currentFrame = move(*state);
    // The rebuild reads the new frame number, so it comes after the move. It gives states to the
    // parts now on show, which can then be addressed at once. It may also return states to their
    // pool, so `state` is not to be used after it.
    _states.rebuild(resetTimelineOnSwitch);
    _isDisplayListDirty = true;
    return true;
}

// Only the upper end is limited: with 20 frames, 50 goes to 20, but 0 stays 0 and shows nothing.
// The test for a change uses the number asked for, so a second goto to 50 counts as a change.
bool FlAnPlayer::gotoFrame(int frame, int pathID, bool shouldPlay, bool force) {
    const auto isChange = [&](const FlAnPlayerTimelineState& state) { return state.currentFrame != frame; };
    const auto move = [&](const FlAnPlayerTimelineState& state) { return std::min(frame, state.totalFrames); };
    return applyGoto(pathID, shouldPlay, force, isChange, move);
}

// The comparison is with the last label gone to, not the frame on show. With checkForChangeOnGoto
// set, the same label is refused without `force`, even after the timeline has played on.
bool FlAnPlayer::gotoLabel(std::string_view label, int pathID, bool shouldPlay, bool force) {
    const auto isChange = [&](const FlAnPlayerTimelineState& state) { return state.currentFrameLabel != label; };
    const auto move = [&](FlAnPlayerTimelineState& state) {
        state.currentFrameLabel = label;
        return frameOfLabel(state, *state.currentFrameLabel);
    };
    return applyGoto(pathID, shouldPlay, force, isChange, move);
}

bool FlAnPlayer::gotoRandom(int pathID, bool shouldPlay, bool force) {
    const auto isChange = [](const FlAnPlayerTimelineState& /*state*/) { return false; };
    // Frames count from 1, hence the 1 added.
    const auto move = [](const FlAnPlayerTimelineState& state) { return 1 + Random::below(state.totalFrames); };
    return applyGoto(pathID, shouldPlay, force, isChange, move);
}

bool FlAnPlayer::gotoAndPlayByID(int frame, int pathID, bool force) {
    return gotoFrame(frame, pathID, true, force);
}

bool FlAnPlayer::gotoAndStopByID(int frame, int pathID, bool force) {
    return gotoFrame(frame, pathID, false, force);
}

bool FlAnPlayer::gotoAndPlayLabelByID(std::string_view label, int pathID, bool force) {
    return gotoLabel(label, pathID, true, force);
}

bool FlAnPlayer::gotoAndStopLabelByID(std::string_view label, int pathID, bool force) {
    return gotoLabel(label, pathID, false, force);
}

bool FlAnPlayer::gotoAndPlayRandomByID(int pathID, bool force) {
    return gotoRandom(pathID, true, force);
}

bool FlAnPlayer::gotoAndStopRandomByID(int pathID, bool force) {
    return gotoRandom(pathID, false, force);
}

// The -1 for a missing state differs from 0, which a goto to an unknown label leaves behind.
int FlAnPlayer::getCurrentFrameByID(int pathID) const {
    const FlAnPlayerTimelineState* const state = getTimelineStateByID(pathID);
    return state ? state->currentFrame : -1;
}

// An empty string means that the path has no timeline state; no value means that its timeline has
// not been sent to a label since the state was reset.
std::optional<std::string> FlAnPlayer::getCurrentFrameLabelByID(int pathID) const {
    const FlAnPlayerTimelineState* const state = getTimelineStateByID(pathID);
    return state ? state->currentFrameLabel : "";
}

bool FlAnPlayer::hasFrameLabelByID(std::string_view label, int pathID) const {
    const FlAnPlayerTimelineState* const state = getTimelineStateByID(pathID);
    return state && frameOfLabel(*state, label) != 0;
}

// Looks in the timeline that the state plays now, so the labels change when the path switches to
// another one. Frames count from 1, which leaves 0 free to mean that there is no such label.
int FlAnPlayer::frameOfLabel(const FlAnPlayerTimelineState& state, std::string_view label) const {
    return valueOr(_flAnClip->timelineLibrary[state.libraryID].frameLabels, label, 0);
}

void FlAnPlayer::addFrameListenerByID(FrameListener listener, int frame, int pathID) {
    if (FlAnPlayerTimelineState* const state = getTimelineStateByID(pathID)) {
        state->setFrameListener(frame, std::move(listener));
    }
}

// Kept in the state, so a reset of that state removes it. An empty listener clears the one that is
// set.
void FlAnPlayer::setCompleteListenerByID(Callback listener, int pathID) {
    if (FlAnPlayerTimelineState* const state = getTimelineStateByID(pathID)) {
        state->completeListener = std::move(listener);
    }
}

// No value means that the path has no timeline state; an empty list means that the frame on show
// has no referencable parts. A name is what follows the length of `path`, so 4 characters cut the
// first 4 off.
std::optional<std::vector<std::string>> FlAnPlayer::getChildrenNames(std::string_view path) const {
    const FlAnPlayerTimelineState* const state = getTimelineState(path);
    if (!state) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const FlAnLayer& layer : _states.layersAt(state->libraryID, state->currentFrame)) {
        if (layer.referencable) {
            // A timeline that several parts share carries the paths of the first, which can be shorter than `path`.
            const std::string& childPath = _flAnClip->pathLibrary[layer.pathID];
            // Without the limit, substr would throw for a child path shorter than `path`; with it
            // the name is empty.
            names.push_back(childPath.substr(std::min(path.size(), childPath.size())));
        }
    }
    return names;
}

} // namespace pm
