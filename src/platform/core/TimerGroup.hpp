#pragma once

#include "platform/core/Timer.hpp"

#include <forward_list>

namespace pm {

/// Any number of one-shot timers that nobody needs to cancel singly. They end with the group.
class TimerGroup {
public:
    void after(int delayMs, Timer::Callback callback);

private:
    std::forward_list<Timer> _timers;
};

} // namespace pm
