#pragma once

#include "platform/core/Point.hpp"
#include "platform/core/Signal.hpp"

#include <cstdint>

namespace pm {

/// What all input events share: a listener can keep one from those after it, and from the host.
struct Event {
    bool isStopped = false;
    bool isDefaultPrevented = false;

    void stop() { isStopped = true; }
    void preventDefault() { isDefaultPrevented = true; }
};

/// The mouse, or the first finger. The position is in stage pixels.
struct PointerEvent : Event {
    Point position;
};

enum class TouchPhase { BEGAN, MOVED, ENDED };

/// One finger, or the mouse while its button is down. The position is in stage pixels.
struct TouchEvent : Event {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Point position;

    /// The touch has ended because the window lost the focus, and not because the player let go.
    bool isInterrupted = false;
};

/// A key that is held comes down again and again.
struct KeyEvent : Event {
    std::uint32_t keyCode = 0; ///< See `Keys`.
};

/// A signal whose event goes no further once a listener has stopped it.
template <typename EventType>
class EventSignal : public Signal<EventType&> {
public:
    void dispatch(EventType& event) {
        this->dispatchUntil([&] { return event.isStopped; }, event);
    }
};

} // namespace pm
