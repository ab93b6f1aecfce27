#pragma once

#include "platform/host/GameInput.hpp"

#include <string>

namespace pm {

/// Turns the controls of gamepads into actions with names of the application's own.
/// An action that has several controls takes the value of the one that is furthest from rest.
class ActionBinder {
public:
    /// The input must outlive the binder.
    explicit ActionBinder(GameInput& input);
    ActionBinder(const ActionBinder&) = delete;
    ActionBinder& operator=(const ActionBinder&) = delete;

    /// The action's name, its new value and the gamepad's index.
    Signal<const std::string&, double, int> actionValueChanged;

    /// `GameInput` lists the names of the controls.
    void addGamepadActionBinding(std::string action, std::string control, int gamepadIndex);

    /// The platform's name, "/" and the type of the n-th device, such as "Linux/ps4"; empty when there is none.
    [[nodiscard]] std::string deviceType(std::size_t n) const;

private:
    struct Binding {
        std::string action;
        std::string control;
        int gamepadIndex = 0;
        double value = 0;
    };

    void onControlChanged(std::string_view control, double value, int gamepadIndex);
    [[nodiscard]] double valueOf(std::string_view action, int gamepadIndex) const;

    const GameInput& _input;
    std::vector<Binding> _bindings;
    Connection _controls;
};

} // namespace pm
