// The least that a game drawing 60 frames a second does: clears its window, draws one picture over all of it,
// blended, and shows it. The argument is how many seconds to run; the probe then prints how many cores it kept busy.
#include "Report.hpp"

#include <SDL.h>

#include <thread>
#include <vector>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr Uint32 HALF_CLEAR_SKY = 0x804FB3E8;
constexpr auto FRAME = std::chrono::microseconds(16'667);

} // namespace

int main(int argc, char** argv) {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(WIDTH, HEIGHT, SDL_WINDOW_OPENGL, &window, &renderer) != 0) {
        return EXIT_FAILURE;
    }
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT);
    const std::vector<Uint32> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT, HALF_CLEAR_SKY);
    if (!picture || SDL_UpdateTexture(picture, nullptr, pixels.data(), WIDTH * sizeof(Uint32)) != 0) {
        return EXIT_FAILURE;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);

    const auto showFrame = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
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
