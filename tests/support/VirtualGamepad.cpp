/*
 * Plugs a virtual SDL joystick in for as long as the object lives, with every standard controller
 * axis and button. The setters only write state into SDL, which passes it on at its next joystick
 * update.
 */
#include "support/VirtualGamepad.hpp"

#include <stdexcept>

namespace pm::test {

VirtualGamepad::VirtualGamepad(UsbID model) {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.vendor_id = model.vendor;
    description.product_id = model.product;

    // SDL counts these calls, so the quit in the destructor undoes this one alone.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    _joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    if (!_joystick) {
        throw std::runtime_error(SDL_GetError());
    }
}

VirtualGamepad::~VirtualGamepad() {
    // Detaching needs a device index, which shifts as devices come and go, so the index is looked
    // up by the lasting instance ID.
    const SDL_JoystickID ownID = id();
    for (int number = 0; number < SDL_NumJoysticks(); ++number) {
        if (SDL_JoystickGetDeviceInstanceID(number) == ownID) {
            SDL_JoystickDetachVirtual(number);
        }
    }
    SDL_JoystickClose(_joystick);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualGamepad::setButton(SDL_GameControllerButton button, bool isDown) {
    SDL_JoystickSetVirtualButton(_joystick, button, isDown ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualGamepad::setAxis(SDL_GameControllerAxis axis, Sint16 position) {
    SDL_JoystickSetVirtualAxis(_joystick, axis, position);
}

} // namespace pm::test
