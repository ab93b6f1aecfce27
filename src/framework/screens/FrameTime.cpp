/*
 * Steps the frame clock once per call, keeping the time and the step in milliseconds and in
 * seconds.
 */
#include "framework/screens/FrameTime.hpp"

#include "platform/core/Clock.hpp"

#include <algorithm>

namespace pm {
namespace {

constexpr double MS_PER_SECOND = 1000;

} // namespace

void FrameTime::update() {
    const std::int64_t now = Clock::milliseconds();
    // 0 stands for no earlier update: the difference is then 0, and is raised to 1.
    const std::int64_t before = _lastTimeInt != 0 ? _lastTimeInt : now;
    _timeDiffInt = std::max<std::int64_t>(now - before, 1);
    _timeDiffNum = static_cast<double>(_timeDiffInt) / MS_PER_SECOND;
    _lastTimeInt = now;
    _lastTimeNum = static_cast<double>(now) / MS_PER_SECOND;
}

} // namespace pm
