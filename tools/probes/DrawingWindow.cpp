// The least that a game drawing 60 frames a second does: clears its window, draws one picture over all of it,
// blended, and shows it. The arguments are how many seconds to run and, if not 1280 x 720, the window's width and
// height; the probe then prints what it cost, as `CoreMeter` does. SDL_RENDER_DRIVER chooses the renderer.
#include "Report.hpp"

#include <SDL.h>

#include <thread>
#include <vector>

namespace {

constexpr Uint32 HALF_CLEAR_SKY = 0x804FB3E8;
constexpr auto FRAME = std::chrono::microseconds(16'667);

} // namespace

int main(int argc, char** argv) {
    const pm::probes::WindowSize size = pm::probes::windowSize(argc, argv, 2);
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // As the game's window: made for OpenGL where the display has it, whichever renderer then draws into it.
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindowAndRenderer(size.width, size.height, flags, &window, &renderer) == 0;
    };
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !(open(SDL_WINDOW_OPENGL) || open(0))) {
        return EXIT_FAILURE;
    }
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    const std::vector<Uint32> pixels(static_cast<std::size_t>(size.width) * size.height, HALF_CLEAR_SKY);
    if (!picture ||
        SDL_UpdateTexture(picture, nullptr, pixels.data(), size.width * static_cast<int>(sizeof(Uint32))) != 0) {
        return EXIT_FAILURE;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);

    const auto showFrame = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++pm::probes::framesPresented;
    };

    // The first frame also makes the driver's shaders, which the game has done before it is measured.
    showFrame();
    const double seconds = pm::probes::secondsToPlay(argc, argv);
    const pm::probes::CoreMeter meter;
    for (auto due = std::chrono::steady_clock::now(); meter.elapsedSeconds() < seconds;) {
        due += FRAME;
        std::this_thread::sleep_until(due);
        showFrame();
    }
    meter.reportAndExit();
}
