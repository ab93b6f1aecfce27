/*
 * Opens a hidden SDL window with a chosen renderer and directs all drawing into a texture, from
 * which the pixels are read back. The constructor makes sure that SDL gave the renderer asked for,
 * then sets up the first target; `resize` replaces that target.
 */
#include "support/OffscreenDevice.hpp"

#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace pm::test {
namespace {

// The hints must be set before SDL creates the window and its renderer, so this runs in the
// initialiser of `_window`. The override priority beats environment variables.
SdlWindow openWindow(PixelSize size, const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {"Test", size.width, size.height};
}

/// Once a graphics driver is unloaded, LeakSanitizer takes whatever its globals pointed to for leaks.
void keepLibrariesLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        // `RTLD_NOLOAD` only finds what is loaded already, and `RTLD_NODELETE` then keeps it in
        // memory whatever is closed later. It therefore has to run after the device has brought in
        // its driver.
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

OffscreenDevice::OffscreenDevice(PixelSize size, const char* driver)
    : _window(openWindow(size, driver)), _device(_window.handle()) {
    keepLibrariesLoaded();
    SDL_RendererInfo info{};
    // The name is looked at only if the call succeeded; otherwise it is still null from the
    // initialiser.
    if (SDL_GetRendererInfo(&_device.renderer(), &info) != 0 || std::string_view(info.name) != driver) {
        throw std::runtime_error(std::string("The renderer ") + driver + " was asked for, and " +
                                 (info.name ? info.name : SDL_GetError()) + " was given");
    }
    resize(size);
}

void OffscreenDevice::resize(PixelSize size) {
    SDL_Renderer* renderer = &_device.renderer();
    _size = size;
    _target.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    if (!_target || SDL_SetRenderTarget(renderer, _target.get()) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

Bitmap OffscreenDevice::readPixels() const {
    Bitmap picture(_size.width, _size.height);
    // Reads the whole current target, with the length of one bitmap row in bytes as the pitch.
    if (SDL_RenderReadPixels(&_device.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels().data(),
                             static_cast<int>(picture.row(0).size_bytes())) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    return picture;
}

} // namespace pm::test
