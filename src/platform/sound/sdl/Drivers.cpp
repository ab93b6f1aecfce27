#include "platform/sound/Drivers.hpp"

#include "platform/sound/sdl/QuietAlsa.hpp"

#include <SDL.h>

namespace pm::sound {

// SDL counts the holds on its audio subsystem, so an output's own hold and release leave this one standing.
Drivers::Drivers() {
    const QuietAlsa quiet;
    _areUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

Drivers::~Drivers() {
    if (_areUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

} // namespace pm::sound
