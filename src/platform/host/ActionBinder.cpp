/*
 * Turns changes of gamepad controls into changes of named actions, where several controls may
 * drive one action on the same gamepad and listeners hear only of a changed result.
 */
#include "platform/host/ActionBinder.hpp"

#include "platform/core/StringMap.hpp"
#include "platform/host/System.hpp"

#include <cmath>

namespace pm {

ActionBinder::ActionBinder(GameInput& input)
    : _input(input), _controls(input.controlChanged.add(std::bind_front(&ActionBinder::onControlChanged, this))) {}

void ActionBinder::addGamepadActionBinding(std::string action, std::string control, int gamepadIndex) {
    _bindings.push_back({std::move(action), std::move(control), gamepadIndex});
}

std::string ActionBinder::deviceType(std::size_t n) const {
    return n < _input.devices().size() ? System::platformName().append("/").append(_input.devices()[n].type) : "";
}

void ActionBinder::onControlChanged(std::string_view control, double value, int gamepadIndex) {
    StringMap<double> valuesBefore;
    for (Binding& binding : _bindings) {
        if (binding.control == control && binding.gamepadIndex == gamepadIndex) {
            // Taken before the binding changes; a second binding of the same action to this
            // control leaves the first entry, the true old value, in place.
            valuesBefore.try_emplace(binding.action, valueOf(binding.action, gamepadIndex));
            binding.value = value;
        }
    }
    for (const auto& [action, before] : valuesBefore) {
        if (const double now = valueOf(action, gamepadIndex); now != before) {
            actionValueChanged.dispatch(action, now, gamepadIndex);
        }
    }
}

// The value furthest from zero wins, sign kept: 0.5 and -0.8 give -0.8. On a tie such as 1 and -1,
// the binding added first wins.
double ActionBinder::valueOf(std::string_view action, int gamepadIndex) const {
    double furthest = 0;
    for (const Binding& binding : _bindings) {
        if (binding.action == action && binding.gamepadIndex == gamepadIndex &&
            std::abs(binding.value) > std::abs(furthest)) {
            furthest = binding.value;
        }
    }
    return furthest;
}

} // namespace pm
