#pragma once

#include "platform/core/Handle.hpp"

#include <SDL_loadso.h>

namespace pm::sound {

/// While it lives, ALSA keeps to itself the screenful that it prints about a missing sound card.
/// On a system without ALSA it does nothing.
class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();

private:
    using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

    /// Null brings ALSA's own handler back.
    void setErrorHandler(ErrorHandler handler) const;

    /// Found at run time, as SDL finds it, so that the game does not need it in order to start.
    Handle<void, SDL_UnloadObject> _library;
};

} // namespace pm::sound
