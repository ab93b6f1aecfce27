// Counts the frames that a program shows, when it is preloaded into it: after each call of SDL_RenderPresent it writes
// the count so far and the name of the renderer to the file that PRESENT_COUNT_FILE names. It measures the real game,
// which has no counter of its own.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

using Present = void (*)(SDL_Renderer*);

/// Long enough for the count and any renderer's name, so that each line covers the one before.
constexpr std::size_t LINE_BYTES = 64;

long presented = 0;

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const int file = [] {
        const char* name = std::getenv("PRESENT_COUNT_FILE");
        return name ? open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    }();
    present(renderer);
    ++presented;
    SDL_RendererInfo info{};
    char line[LINE_BYTES];
    const int length = std::snprintf(line, sizeof line, "%ld %-40s\n", presented,
                                     SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown");
    if (file >= 0 && length > 0) {
        pwrite(file, line, static_cast<std::size_t>(length), 0);
    }
}
