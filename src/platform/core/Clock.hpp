#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace pm {

/// The time since the application started. It follows the system's steady clock until it is given another source.
class Clock {
public:
    using Duration = std::chrono::microseconds;
    using Source = std::function<Duration()>;

    /// An empty source goes back to the system's clock.
    static void setSource(Source source);

    [[nodiscard]] static Duration now();
    [[nodiscard]] static std::int64_t milliseconds();
};

} // namespace pm
