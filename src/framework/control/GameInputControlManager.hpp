#pragma once

#include "framework/control/controller/AbstractController.hpp"
#include "platform/host/GameInput.hpp"

#include <functional>

namespace pm {

/// Follows the gamepads: gives them to controllers in numbered slots, writes their controls into the features that
/// are bound to them, and picks the glyph map that fits. Until `init` the system's gamepad support stays off.
class GameInputControlManager {
public:
    static constexpr std::string_view TYPE_GENERIC = GameInputDevice::TYPE_GENERIC;
    static constexpr std::string_view TYPE_XBOX360 = GameInputDevice::TYPE_XBOX360;
    static constexpr std::string_view TYPE_PS3 = GameInputDevice::TYPE_PS3;
    static constexpr std::string_view TYPE_PS4 = GameInputDevice::TYPE_PS4;

    /// When set, it sees every value first, and answers false to have it dropped.
    static inline std::function<bool(const std::string& action, double value, int slot)> sanityCheck;

    [[nodiscard]] static bool areDevicesFound();

    /// Does nothing on a system without gamepad support.
    static void init(Stage& stage);

    /// The slot is the index of the gamepad whose values the controller gets. It replaces the controller that was
    /// there, and claims the first device that is free, now or when one is connected.
    static void registerController(ControllerPtr controller, int controllerSlot = 0);

    /// Frees the controller's device. Its features go on getting the slot's values until the slot is filled anew.
    static void unregisterController(const AbstractController& controller);
    static void clearControllers();

    /// Binds one of the controls that `GameInput` lists. It needs `init`, and the feature's controller registered.
    static void addControl(ControllerFeature& feature, const std::string& controlName);

    /// The first control that was bound to the feature.
    [[nodiscard]] static std::optional<std::string> getControl(const ControllerFeature& feature);

    /// The device that the controller has claimed.
    [[nodiscard]] static std::optional<GameInputDevice> getDevice(const AbstractController& controller);
};

} // namespace pm
