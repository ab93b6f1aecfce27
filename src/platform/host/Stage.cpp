/*
 * Keeps the stage's size and display state in step with the window, and gathers the reasons for a
 * resize in one flag, which `followWindow` turns into a single event.
 */
#include "platform/host/Stage.hpp"

namespace pm {

Stage::Stage(Window& window) : _window(window), _size(window.size()) {}

Rectangle Stage::area() const {
    return {0, 0, static_cast<double>(_size.width), static_cast<double>(_size.height)};
}

void Stage::setDisplayState(DisplayState state) {
    if (std::exchange(_displayState, state) != state) {
        _window.setFullScreen(state == DisplayState::FULL_SCREEN_INTERACTIVE);
        _isResizeDue = true;
    }
}

void Stage::followWindow() {
    const PixelSize size = _window.size();
    // A size without width or height is passed over, and the last usable one stays.
    if (size != _size && size.width > 0 && size.height > 0) {
        _size = size;
        _isResizeDue = true;
    }
    // The flag falls before the dispatch, so a listener that changes the display state makes
    // another resize due.
    if (std::exchange(_isResizeDue, false)) {
        resized.dispatch();
    }
}

} // namespace pm
