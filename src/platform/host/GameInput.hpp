#pragma once

#include "platform/core/Signal.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace pm {

class Stage;

/// One connected gamepad.
struct GameInputDevice {
    static constexpr std::string_view TYPE_GENERIC = "genericGamepad";
    static constexpr std::string_view TYPE_XBOX360 = "xbox360";
    static constexpr std::string_view TYPE_PS3 = "ps3";
    static constexpr std::string_view TYPE_PS4 = "ps4";

    std::int32_t id = 0;   ///< Never given out again, not even when the same gamepad comes back.
    int gamepadIndex = 0;  ///< The lowest that was free when it was connected.
    std::string_view type; ///< The layout that its buttons are labelled after: one of the four above.
};

/// The connected gamepads and the changes of their controls, reported ahead of each frame's listeners.
///
/// Buttons go from 0 to 1: "action_down", "action_right", "action_left", "action_up", "dpad_up", "dpad_down",
/// "dpad_left", "dpad_right", "lb", "rb", "stick_left_press", "stick_right_press", "select", "start" and "menu";
/// so do the triggers "lt" and "rt". Sticks go from -1 to 1, growing right and down: "stick_left_x", "stick_left_y",
/// "stick_right_x" and "stick_right_y". A gamepad that is unplugged first lets go of all of them.
class GameInput {
public:
    /// Starts the system's gamepad support, which costs nothing until then. None when the system has none.
    /// The gamepads that are already there are in `devices` at once, and are not reported as added.
    [[nodiscard]] static std::unique_ptr<GameInput> start(Stage& stage);

    virtual ~GameInput() = default;

    Signal<GameInputDevice> deviceAdded;
    Signal<GameInputDevice> deviceRemoved;

    /// The control's name, its new value and the gamepad's index.
    Signal<std::string_view, double, int> controlChanged;

    /// In the order in which they were connected.
    [[nodiscard]] const std::vector<GameInputDevice>& devices() const { return _devices; }

protected:
    std::vector<GameInputDevice> _devices;
};

} // namespace pm
