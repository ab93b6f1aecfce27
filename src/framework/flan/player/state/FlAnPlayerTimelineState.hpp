#pragma once

#include "framework/flan/player/state/FlAnPooledState.hpp"
#include "framework/utils/CallbackSlot.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pm {

/// What a timeline does when it runs past its last frame.
enum class FlAnLooping {
    LOOPING_LOOP = 1,  ///< Goes to frame 1 and plays on.
    LOOPING_RESET = 2, ///< Goes to frame 1 and stops.
    LOOPING_NONE = 3   ///< Stays on the last frame and stops.
};

/// The playback state of one timeline: the frame on show, its timing and its listeners.
class FlAnPlayerTimelineState final : public FlAnPooledState<FlAnPlayerTimelineState> {
public:
    /// Is given the path of the timeline.
    using FrameListener = std::function<void(std::string_view path)>;

    struct Registration {
        int frame;
        FrameListener listener;
    };

    enum class Progress { SAME_FRAME, NEXT_FRAME, PAST_THE_END };

    /// The `frameLength` of every state that is taken from the pool.
    static inline double defaultFrameLength = 1000.0 / 30;

    /// Counted from 1. A number outside the timeline shows nothing.
    int currentFrame = 1;

    /// The label of the last goto by label, whichever frame is on show now.
    std::optional<std::string> currentFrameLabel;

    int totalFrames = 1;
    bool isPlaying = true;
    FlAnLooping loopingType = FlAnLooping::LOOPING_LOOP;

    double accumulator = 0;                  ///< Milliseconds gathered towards the next frame.
    double frameLength = defaultFrameLength; ///< Milliseconds.

    /// Few enough to search. Entries stay when their listener is taken, so that arming it again allocates nothing.
    std::vector<Registration> frameListeners;

    /// Whether a frame listener was ever set or cleared; until then a step looks for none.
    bool hasFrameListeners = false;

    /// Called each time the timeline runs past its last frame.
    CallbackSlot<> completeListener;

    [[nodiscard]] bool hasCompleteListener() const { return static_cast<bool>(completeListener); }

    /// A timeline of one frame never plays.
    void setPlaying(bool shouldPlay) { isPlaying = shouldPlay && totalFrames > 1; }

    /// Gathers time while playing, and moves on by one frame at most. It calls no listener.
    Progress step(double elapsedMs);

    /// Replaces the frame's listener; an empty one clears it.
    void setFrameListener(int frame, FrameListener listener);

    /// Gives the frame's listener, which may be empty, and clears its registration.
    [[nodiscard]] FrameListener takeFrameListener(int frame);

private:
    friend FlAnPooledState;

    void reset();
};

} // namespace pm
