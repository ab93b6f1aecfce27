#pragma once

#include "framework/control/display/ControlDisplayMap.hpp"
#include "framework/control/display/IControlDisplay.hpp"
#include "platform/core/Signal.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

class Stage;

/// The hub of input. It starts the pointer, keyboard and gamepad managers, learns from them which input was used last,
/// and keeps the glyph map that fits it, so that prompts can show the key or button that the player really has in hand.
class ControlManager {
public:
    enum class Method { METHOD_MOUSE = 1, METHOD_KEYBOARD = 2, METHOD_GAME_INPUT = 3 };
    using enum Method;

    /// The current map. Maps are told apart by their addresses, and must outlive their use here.
    static inline const ControlDisplayMap* controlDisplayMap = nullptr;

    static inline const ControlDisplayMap* controlDisplayMapMouse = nullptr;
    static inline const ControlDisplayMap* controlDisplayMapKeyboard = nullptr;
    static inline const ControlDisplayMap* controlDisplayMapGameInput = nullptr;

    /// When set, the map after any input.
    static inline const ControlDisplayMap* controlDisplayMapForced = nullptr;

    static inline std::shared_ptr<IControlDisplay> flAnControlDisplay;
    static inline std::shared_ptr<IControlDisplay> cpuControlDisplay;

    /// Input that changes the map is to be dropped.
    static inline bool eatControlSwitch = true;

    /// In milliseconds on the `Clock`.
    static inline std::int64_t lastInputTime = 0;

    /// Takes the flag of the method that was used last.
    static inline bool isSimpleControls = false;
    static inline bool isMouseSimpleControls = false;
    static inline bool isKeyboardSimpleControls = false;
    static inline bool isGamepadSimpleControls = false;

    /// While a gamepad is connected, the pointer and the keys do not count as the input in use.
    static inline bool lockToGamePad = false;

    /// Maps that never become current.
    static inline std::vector<const ControlDisplayMap*> controlDisplayMapsBanned;

    static inline Signal<> onSwitchControlDisplayMap;

    static void init(Stage& stage, bool mouse, bool keyboard, bool gameInput);

    /// For the input managers. Each answers whether the input that caused the call is to be dropped.
    static bool onUseMouse();
    static bool onUseKeyboard();
    static bool onUseGameInput(const ControlDisplayMap* newControlMap = nullptr);

    /// Refreshes the pointer manager and the glyph displays.
    static void update(bool forceDisplayUpdate = false);

    /// The frame of the feature's glyph in the current map; 0 when there is none.
    [[nodiscard]] static int getFeatureFrame(const ControllerFeature& feature);

    /// In milliseconds.
    [[nodiscard]] static std::int64_t timeSinceLastInput();

private:
    [[nodiscard]] static bool isLocked();

    /// Makes a method the one in use, and answers whether the input is to be dropped.
    static bool accept(const ControlDisplayMap* methodMap, bool isMethodSimple);
};

} // namespace pm
