#pragma once

#include <SDL.h>

namespace pm::test {

struct UsbID {
    Uint16 vendor = 0;
    Uint16 product = 0;
};

/// A gamepad that is plugged into SDL while it lives. Its changes arrive with the next frame, as a real one's do.
class VirtualGamepad {
public:
    static constexpr UsbID XBOX360{0x045E, 0x028E};
    static constexpr UsbID PS3{0x054C, 0x0268};
    static constexpr UsbID PS4{0x054C, 0x05C4};

    explicit VirtualGamepad(UsbID model = {});
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;
    ~VirtualGamepad();

    [[nodiscard]] SDL_JoystickID id() const { return SDL_JoystickInstanceID(_joystick); }

    void setButton(SDL_GameControllerButton button, bool isDown);
    void setAxis(SDL_GameControllerAxis axis, Sint16 position);

private:
    SDL_Joystick* _joystick = nullptr;
};

} // namespace pm::test
