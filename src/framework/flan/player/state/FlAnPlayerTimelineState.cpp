/*
 * Moves a timeline on by elapsed time and keeps its listeners by frame. A step gathers time and
 * reports whether the frame changed or the end was passed; calling the listeners is left to the
 * caller. Taking a listener empties its entry, so it has to be set again to be given out once
 * more.
 */
#include "framework/flan/player/state/FlAnPlayerTimelineState.hpp"

#include <algorithm>

namespace pm {

FlAnPlayerTimelineState::Progress FlAnPlayerTimelineState::step(double elapsedMs) {
    if (!isPlaying) {
        return Progress::SAME_FRAME;
    }
    accumulator += elapsedMs;
    if (accumulator <= frameLength) {
        return Progress::SAME_FRAME;
    }
    // The rest is kept for later steps: with frames of 40 ms, a step of 100 moves one frame and
    // leaves 60, enough for the next step to move again.
    accumulator -= frameLength;
    if (++currentFrame <= totalFrames) {
        return Progress::NEXT_FRAME;
    }
    switch (loopingType) {
    case FlAnLooping::LOOPING_LOOP:
        currentFrame = 1;
        break;
    case FlAnLooping::LOOPING_RESET:
        currentFrame = 1;
        isPlaying = false;
        break;
    case FlAnLooping::LOOPING_NONE:
        currentFrame = totalFrames;
        isPlaying = false;
        break;
    }
    return Progress::PAST_THE_END;
}

void FlAnPlayerTimelineState::setFrameListener(int frame, FrameListener listener) {
    hasFrameListeners = true;
    const auto found = std::ranges::find(frameListeners, frame, &Registration::frame);
    if (found != frameListeners.end()) {
        // An empty listener overwrites an existing entry but does not add one.
        found->listener = std::move(listener);
    } else if (listener) {
        frameListeners.push_back({frame, std::move(listener)});
    }
}

FlAnPlayerTimelineState::FrameListener FlAnPlayerTimelineState::takeFrameListener(int frame) {
    const auto found = std::ranges::find(frameListeners, frame, &Registration::frame);
    return found != frameListeners.end() ? std::exchange(found->listener, nullptr) : nullptr;
}

// The frame number, frame count and playing flag are left alone; FlAnStateTree sets them when it
// takes a state.
void FlAnPlayerTimelineState::reset() {
    FlAnPlayerAbstractState::reset();
    currentFrameLabel.reset();
    loopingType = FlAnLooping::LOOPING_LOOP;
    accumulator = 0;
    frameLength = defaultFrameLength;
    frameListeners.clear();
    hasFrameListeners = false;
    completeListener = nullptr;
}

} // namespace pm
