#pragma once

#include "platform/core/Clock.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace pm {

/// A one-shot timer. Destroying it, or starting it again, cancels the call that is pending.
/// The call may destroy the timer itself.
class Timer {
public:
    using Callback = std::function<void()>;

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// With a delay of 0 the call comes with the host's next round of events, never during this one.
    void start(int delayMs, Callback callback);
    void cancel();
    [[nodiscard]] bool isPending() const { return _isPending; }

    /// For the host: calls the timers that are due, earliest first. Those started meanwhile wait for the next call.
    static void runDue();

    /// For the host: when the next timer is due, on the `Clock`.
    [[nodiscard]] static std::optional<Clock::Duration> nextDue();

    [[nodiscard]] static std::size_t pendingCount();

private:
    Callback _callback;
    Clock::Duration _due{};
    std::uint64_t _serial = 0;
    bool _isPending = false;
    Timer* _next = nullptr; ///< The pending timers form one list, ordered by the time they are due.
};

} // namespace pm
