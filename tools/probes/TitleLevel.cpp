// The real game, up to the first frame of the running title level that has been presented; then it prints its peak
// memory. With a number of seconds as its argument it plays on for that long instead, and prints how many cores it
// kept busy meanwhile. With "away" after it, the window loses the focus as the title level shows, and the time is
// measured from a moment later, once the frames that were under way have been drawn.
#include "Report.hpp"
#include "app/DeviceProviders.hpp"
#include "app/PMGameAndPlay.hpp"
#include "app/screens/GameScreen.hpp"
#include "platform/host/Launch.hpp"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <string_view>

namespace pm {
namespace {

double secondsToPlay = 0;
bool isAway = false;

/// From the focus loss to the start of the measurement.
constexpr auto SETTLING = std::chrono::milliseconds(250);

/// Shows nothing, and notes that it was asked to.
class Witness final : public gpu::Sprite {
public:
    mutable bool wasDrawn = false;

private:
    void renderContent(gpu::Renderer& /*renderer*/, const Matrix& /*toWindow*/, double /*opacity*/) const override {
        wasDrawn = true;
    }
};

/// As the window system says it when another window takes the focus.
void loseFocus() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&event);
}

class TitleProbe : public PMGameAndPlay {
protected:
    void setupScreenManager() override {
        PMGameAndPlay::setupScreenManager();
        _frames = stage().frameEntered.add([this] { onFrame(); });
    }

private:
    void onFrame() {
        if (_meter) {
            if (_meter->elapsedSeconds() >= secondsToPlay) {
                _meter->reportAndExit();
            }
            return;
        }
        if (_measureFrom) {
            if (std::chrono::steady_clock::now() >= *_measureFrom) {
                _meter.emplace();
            }
            return;
        }
        if (_witness->wasDrawn) {
            onTitleShown();
            return;
        }
        const auto* screen = dynamic_cast<GameScreen*>(_screenManager->currentScreen().get());
        if (screen && screen->isRunning) {
            screen->graphic->addChild(_witness);
        }
    }

    void onTitleShown() {
        if (secondsToPlay <= 0) {
            probes::reportAndExit();
        }
        _measureFrom = std::chrono::steady_clock::now();
        if (isAway) {
            loseFocus();
            *_measureFrom += SETTLING;
        }
    }

    std::shared_ptr<Witness> _witness = std::make_shared<Witness>();
    std::optional<std::chrono::steady_clock::time_point> _measureFrom;
    std::optional<probes::CoreMeter> _meter;
    Connection _frames;
};

} // namespace
} // namespace pm

int main(int argc, char** argv) {
    pm::secondsToPlay = pm::probes::secondsToPlay(argc, argv);
    pm::isAway = argc > 2 && std::string_view(argv[2]) == "away";
    return pm::launch<pm::TitleProbe, pm::DeviceProviders>();
}
