/*
 * Switches between the pointer and other input: pointer events set the active flag and show the
 * cursor, while keys, gamepads and `update` clear the flag.
 */
#include "framework/control/MouseControlManager.hpp"

#include "framework/control/ControlManager.hpp"
#include "platform/host/Stage.hpp"
#include "platform/host/System.hpp"

#include <utility>

namespace pm {

void MouseControlManager::init(Stage& stage) {
    const auto listener = [](const PointerEvent&) { onPointer(); };
    _listeners = {stage.pointerMove.add(listener), stage.pointerDown.add(listener), stage.pointerUp.add(listener)};
}

bool MouseControlManager::onUseKeyboard() {
    // The first key after the pointer finds the flag set, leaves the cursor and answers true; the
    // second finds it clear and hides the cursor.
    if (!_mouseActive) {
        System::hideCursor();
    }
    return std::exchange(_mouseActive, false);
}

bool MouseControlManager::onUseGameInput() {
    System::hideCursor();
    return std::exchange(_mouseActive, false);
}

void MouseControlManager::update() {
    if (!mouseEnabled && _mouseActive) {
        System::hideCursor();
        _mouseActive = false;
    }
}

void MouseControlManager::onPointer() {
    if (mouseEnabled) {
        ControlManager::onUseMouse();
        System::showCursor();
        _mouseActive = true;
    }
}

} // namespace pm
