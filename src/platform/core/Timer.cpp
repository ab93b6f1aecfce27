#include "platform/core/Timer.hpp"

#include <algorithm>
#include <utility>

namespace pm {
namespace {

// Plain values, so that timers in static storage can still cancel themselves at exit.
Timer* firstPending = nullptr;
std::uint64_t timersStarted = 0;

} // namespace

Timer::~Timer() {
    cancel();
}

void Timer::start(int delayMs, Callback callback) {
    cancel();
    _callback = std::move(callback);
    _due = Clock::now() + std::chrono::milliseconds(std::max(delayMs, 0));
    _serial = ++timersStarted;
    _isPending = true;

    Timer** place = &firstPending;
    while (*place && (*place)->_due <= _due) {
        place = &(*place)->_next;
    }
    _next = std::exchange(*place, this);
}

void Timer::cancel() {
    if (!std::exchange(_isPending, false)) {
        return;
    }
    Timer** place = &firstPending;
    while (*place != this) {
        place = &(*place)->_next;
    }
    *place = _next;

    // What the callback captured may own this timer, so it is let go of last.
    const Callback dropped = std::exchange(_callback, nullptr);
}

void Timer::runDue() {
    const Clock::Duration now = Clock::now();
    const std::uint64_t lastSerial = timersStarted;
    while (firstPending && firstPending->_due <= now && firstPending->_serial <= lastSerial) {
        const Callback callback = std::exchange(firstPending->_callback, nullptr);
        firstPending->cancel();
        callback();
    }
}

std::optional<Clock::Duration> Timer::nextDue() {
    return firstPending ? std::optional(firstPending->_due) : std::nullopt;
}

std::size_t Timer::pendingCount() {
    std::size_t count = 0;
    for (const Timer* timer = firstPending; timer; timer = timer->_next) {
        ++count;
    }
    return count;
}

} // namespace pm
