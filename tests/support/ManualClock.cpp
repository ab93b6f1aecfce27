/*
 * Supplies the time of `Clock` from a field, and steps it from timer to timer.
 */
#include "support/ManualClock.hpp"

#include "platform/core/Timer.hpp"

#include <algorithm>

namespace pm::test {

ManualClock::ManualClock() {
    Clock::setSource([this] { return _now; });
}

ManualClock::~ManualClock() {
    Clock::setSource(nullptr);
}

void ManualClock::advance(Clock::Duration duration) {
    const Clock::Duration end = _now + duration;
    // Asked anew each round, since a timer that runs may start another that is due before the end.
    for (auto due = Timer::nextDue(); due && *due <= end; due = Timer::nextDue()) {
        // An overdue timer must not turn the clock back.
        _now = std::max(_now, *due);
        Timer::runDue();
    }
    _now = std::max(_now, end);
}

} // namespace pm::test
