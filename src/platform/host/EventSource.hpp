#pragma once

#include "platform/core/Clock.hpp"
#include "platform/host/Events.hpp"
#include "platform/host/Window.hpp"

#include <optional>
#include <variant>

namespace pm {

/// A finger or the mouse. One that moves without having begun is the mouse with its button up.
struct ContactReport {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Point position; ///< Stage pixels.
    bool isInterrupted = false;
};

struct KeyReport {
    std::uint32_t keyCode = 0;
    bool isDown = false;
};

/// `EXPOSED`: what the window showed has been lost, and must be drawn again.
enum class Notice { RESIZED, EXPOSED, FOCUS_GAINED, FOCUS_LOST, INVOKED, CONTEXT_LOST, QUIT };

/// What the system has to tell, before the host makes the stage's events of it.
using Report = std::variant<ContactReport, KeyReport, Notice>;

/// The seam through which the outside world reaches the frame loop.
class EventSource {
public:
    virtual ~EventSource() = default;

    /// The oldest report that has not been taken, if there is one.
    [[nodiscard]] virtual std::optional<Report> poll() = 0;

    /// Lets this much time pass on the `Clock`.
    virtual void sleep(Clock::Duration duration) = 0;
};

} // namespace pm
