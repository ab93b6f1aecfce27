#pragma once

#include "platform/display/Container.hpp"
#include "platform/host/Events.hpp"

namespace pm {

enum class DisplayState { NORMAL, FULL_SCREEN_INTERACTIVE };

/// The top of the CPU display list, and the source of the window's events.
/// Its units are the window's pixels from the top left: it never scales or aligns its content.
class Stage final : public display::Container {
public:
    Signal<> resized; ///< Also once at the start, with the first events.
    Signal<> activated;
    Signal<> deactivated;
    Signal<> frameEntered;

    /// The application was started again while it was running.
    Signal<> invoked;

    EventSignal<PointerEvent> pointerDown;
    EventSignal<PointerEvent> pointerMove;
    EventSignal<PointerEvent> pointerUp;
    EventSignal<TouchEvent> touch;
    EventSignal<KeyEvent> keyDown;
    EventSignal<KeyEvent> keyUp;

    [[nodiscard]] int stageWidth() const;
    [[nodiscard]] int stageHeight() const;
    [[nodiscard]] Point pointerPosition() const override;

    /// A change is followed by a resize.
    [[nodiscard]] DisplayState displayState() const;
    void setDisplayState(DisplayState state);

    /// Drawn above everything else, in stage pixels: for the system's own views and for debug drawing.
    [[nodiscard]] display::Container& overlay();
};

} // namespace pm
