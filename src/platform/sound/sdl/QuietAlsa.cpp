/*
 * Swaps ALSA's error handler for one that drops its messages, and puts the default back on
 * destruction.
 */
#include "platform/sound/sdl/QuietAlsa.hpp"

namespace pm::sound {
namespace {

void ignoreError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                 ...) {}

} // namespace

QuietAlsa::QuietAlsa() : _library(SDL_LoadObject("libasound.so.2")) {
    setErrorHandler(ignoreError);
}

QuietAlsa::~QuietAlsa() {
    // `_library` is released only after this body, so the setter is still loaded when it is
    // called.
    setErrorHandler(nullptr);
}

void QuietAlsa::setErrorHandler(ErrorHandler handler) const {
    if (void* setter = _library ? SDL_LoadFunction(_library.get(), "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(ErrorHandler)>(setter)(handler);
    }
}

} // namespace pm::sound
