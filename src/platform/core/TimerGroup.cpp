/*
 * Hands each delayed call to a timer that is not pending, and adds a timer only when all are busy.
 */
#include "platform/core/TimerGroup.hpp"

#include <algorithm>
#include <utility>

namespace pm {

void TimerGroup::after(int delayMs, Timer::Callback callback) {
    // A timer stops being pending before its callback runs, so a callback that calls `after` may
    // get the very timer that fired.
    const auto idle = std::ranges::find_if_not(_timers, &Timer::isPending);
    Timer& timer = idle != _timers.end() ? *idle : _timers.emplace_front();
    timer.start(delayMs, std::move(callback));
}

} // namespace pm
