#pragma once

#include "platform/display/Container.hpp"
#include "platform/host/Events.hpp"
#include "platform/host/Window.hpp"

namespace pm {

enum class DisplayState { NORMAL, FULL_SCREEN_INTERACTIVE };

/// The top of the CPU display list, and the source of the window's events.
/// Its units are the window's pixels from the top left: it never scales or aligns its content.
class Stage final : public display::Container {
public:
    explicit Stage(Window& window);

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

    [[nodiscard]] int stageWidth() const { return _size.width; }
    [[nodiscard]] int stageHeight() const { return _size.height; }
    [[nodiscard]] Rectangle area() const;
    [[nodiscard]] Point pointerPosition() const override { return _pointerPosition; }

    /// A change is followed by a resize. Escape leaves the full screen, unless its default is prevented.
    [[nodiscard]] DisplayState displayState() const { return _displayState; }
    void setDisplayState(DisplayState state);

    /// Drawn above everything else, in stage pixels: for the system's own views and for debug drawing.
    [[nodiscard]] display::Container& overlay() { return *_overlay; }

private:
    friend class Host;
    friend class InputRouter;

    /// Takes on the window's size, and reports a resize if one is due.
    void followWindow();

    Window& _window;
    PixelSize _size;
    bool _isResizeDue = true;
    Point _pointerPosition;
    DisplayState _displayState = DisplayState::NORMAL;
    std::shared_ptr<display::Container> _overlay = std::make_shared<display::Container>();
};

} // namespace pm
