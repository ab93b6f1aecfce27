/*
 * Turns reports of input into one current glyph map. The input managers call the `onUse` methods,
 * which pass their map and flag to `accept()`; it settles the map, announces a change and tells
 * the caller whether to drop the input. Prompts then look up their frames in that map.
 */
#include "framework/control/ControlManager.hpp"

#include "framework/control/GameInputControlManager.hpp"
#include "framework/control/KeyboardControlManager.hpp"
#include "framework/control/MouseControlManager.hpp"
#include "platform/core/Clock.hpp"

#include <algorithm>

namespace pm {
namespace {

// Maps are matched by address, so a copy of a known map, or null, yields no name. That lets
// `getFeatureFrame()` answer 0 without touching a null map.
std::optional<std::string> controlNameIn(const ControlDisplayMap* map, const ControllerFeature& feature) {
    using Map = ControlDisplayMap;
    if (map == &Map::MAP_KEYBOARD) {
        return KeyboardControlManager::getKey(feature);
    }
    if (map == &Map::MAP_TOUCH) {
        return "mouse";
    }
    if (map == &Map::MAP_GAMEPAD || map == &Map::MAP_XBOX || map == &Map::MAP_PLAYSTATION) {
        return GameInputControlManager::getControl(feature);
    }
    return map == &Map::MAP_TV_REMOTE ? feature.simpleType : std::nullopt;
}

} // namespace

void ControlManager::init(Stage& stage, bool mouse, bool keyboard, bool gameInput) {
    if (mouse) {
        MouseControlManager::init(stage);
    }
    if (keyboard) {
        KeyboardControlManager::init(stage);
    }
    if (gameInput) {
        GameInputControlManager::init(stage);
    }
}

// While locked, the answer is false: the input is not dropped, and neither the map nor the time of
// last input changes.
bool ControlManager::onUseMouse() {
    return !isLocked() && accept(controlDisplayMapMouse, isMouseSimpleControls);
}

bool ControlManager::onUseKeyboard() {
    if (isLocked()) {
        return false;
    }
    const bool isEaten = accept(controlDisplayMapKeyboard, isKeyboardSimpleControls);
    MouseControlManager::onUseKeyboard();
    return isEaten;
}

// Ignores the lock, which holds back only the pointer and the keys. If both maps are null, the
// current one stays unless a forced map applies.
bool ControlManager::onUseGameInput(const ControlDisplayMap* newControlMap) {
    const bool isEaten = accept(newControlMap ? newControlMap : controlDisplayMapGameInput, isGamepadSimpleControls);
    MouseControlManager::onUseGameInput();
    return isEaten;
}

void ControlManager::update(bool forceDisplayUpdate) {
    MouseControlManager::update();
    // The list holds its own shared pointers, so a display stays alive through its update even if
    // the static member is replaced meanwhile.
    for (const auto& display : {flAnControlDisplay, cpuControlDisplay}) {
        if (display) {
            display->update(forceDisplayUpdate);
        }
    }
}

int ControlManager::getFeatureFrame(const ControllerFeature& feature) {
    const std::optional<std::string> name = controlNameIn(controlDisplayMap, feature);
    return name ? controlDisplayMap->frameOf(*name) : 0;
}

std::int64_t ControlManager::timeSinceLastInput() {
    return Clock::milliseconds() - lastInputTime;
}

bool ControlManager::isLocked() {
    return lockToGamePad && GameInputControlManager::areDevicesFound();
}

bool ControlManager::accept(const ControlDisplayMap* methodMap, bool isMethodSimple) {
    const ControlDisplayMap* before = controlDisplayMap;
    // The forced map comes second and so wins, unless it is banned. With it already current, mouse
    // input sets the mouse map and then the forced one again, which equals `before` and counts as
    // no switch.
    for (const ControlDisplayMap* map : {methodMap, controlDisplayMapForced}) {
        if (map && std::ranges::count(controlDisplayMapsBanned, map) == 0) {
            controlDisplayMap = map;
        }
    }
    // Flag and time are set even without a switch, and before the dispatch, so listeners see the
    // new state.
    isSimpleControls = isMethodSimple;
    lastInputTime = Clock::milliseconds();

    if (controlDisplayMap == before) {
        return false;
    }
    onSwitchControlDisplayMap.dispatch();
    // Read after the dispatch, so a listener can still change the answer.
    return eatControlSwitch;
}

} // namespace pm
