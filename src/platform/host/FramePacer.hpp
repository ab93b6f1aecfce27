#pragma once

#include "platform/core/Clock.hpp"

namespace pm {

/// Says when each logic frame is due. Frames that are a little late keep the beat; a stall starts a new one.
class FramePacer {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    /// How many frames' time is made up for, as when drawing takes longer than a frame.
    static constexpr int MAX_FRAMES_BEHIND = 3;

    [[nodiscard]] Clock::Duration nextDue() const { return _beatStart + durationOf(_frames + 1); }

    /// Notes that the next frame begins now.
    void beginFrame();

private:
    [[nodiscard]] static Clock::Duration durationOf(std::int64_t frames);

    Clock::Duration _beatStart = Clock::now();
    std::int64_t _frames = 0; ///< Counted from the start of the beat, so that no rounding adds up.
};

} // namespace pm
