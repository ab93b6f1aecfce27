#pragma once

#include "platform/gpu/sdl/SdlDevice.hpp"
#include "platform/host/sdl/SdlWindow.hpp"

namespace pm::test {

/// The real device on a window that needs no display. Such a window cannot grow, so it draws into a texture instead.
class OffscreenDevice {
public:
    /// Draws through the renderer of SDL that `driver` names, whatever the environment asks for.
    OffscreenDevice(PixelSize size, const char* driver);

    [[nodiscard]] gpu::Device& device() { return _device; }

    void resize(PixelSize size);
    [[nodiscard]] Bitmap readPixels() const;

private:
    SdlWindow _window;
    gpu::SdlDevice _device;
    Handle<SDL_Texture, SDL_DestroyTexture> _target;
    PixelSize _size;
};

} // namespace pm::test
