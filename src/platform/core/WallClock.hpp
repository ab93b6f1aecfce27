#pragma once

#include <chrono>
#include <functional>

namespace pm {

/// The date and the time of day. Unlike the `Clock` it goes on between runs, and the user may set it back.
class WallClock {
public:
    using Time = std::chrono::sys_time<std::chrono::minutes>;
    using Source = std::function<Time()>;

    /// An empty source goes back to the system's clock.
    static void setSource(Source source);

    [[nodiscard]] static Time now();
};

} // namespace pm
