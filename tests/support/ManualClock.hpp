#pragma once

#include "platform/core/Clock.hpp"

namespace pm::test {

/// Stands behind `Clock` while it lives, and moves only when it is turned.
class ManualClock {
public:
    /// Not 0, which several clocks of the framework take for "unset".
    static constexpr int START_MS = 1;

    ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    /// Moves the clock and does nothing else.
    void skip(Clock::Duration duration) { _now += duration; }

    /// Moves the clock, running each timer at its very time.
    void advance(Clock::Duration duration);
    void advance(int milliseconds) { advance(std::chrono::milliseconds(milliseconds)); }

private:
    Clock::Duration _now = std::chrono::milliseconds(START_MS);
};

} // namespace pm::test
