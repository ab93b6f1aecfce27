/*
 * Keeps logic frames on a fixed beat by counting whole frames from the beat's start.
 */
#include "platform/host/FramePacer.hpp"

namespace pm {

void FramePacer::beginFrame() {
    const Clock::Duration now = Clock::now();
    // At 60 frames a second and 3 frames behind, a frame up to 50 ms late still counts on; a later
    // or an early one restarts the beat.
    if (now < nextDue() || now > nextDue() + durationOf(MAX_FRAMES_BEHIND)) {
        _beatStart = now;
        _frames = 0;
    } else {
        ++_frames;
    }
}

Clock::Duration FramePacer::durationOf(std::int64_t frames) {
    return Clock::Duration(std::chrono::seconds(frames)) / FRAMES_PER_SECOND;
}

} // namespace pm
