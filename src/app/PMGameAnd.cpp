/*
 * Adds a stage listener to the shared control setup, which calls System::exit on Back and ignores
 * other keys.
 */
#include "app/PMGameAnd.hpp"

#include "platform/host/Keys.hpp"
#include "platform/host/System.hpp"

namespace pm {

void PMGameAnd::setupControls() {
    PMGame::setupControls();
    _backKey = stage().keyDown.add([](const KeyEvent& event) {
        if (event.keyCode == Keys::BACK) {
            System::exit();
        }
    });
}

} // namespace pm
