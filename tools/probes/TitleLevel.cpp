// The real game, up to the first frame of the running title level that has been presented; then it prints its peak
// memory. With a number of seconds as its argument it plays on for that long instead, and prints what that cost, as
// `CoreMeter` does. A word after the seconds says where it is measured:
// - "title": on the title level;
// - "away": the window loses the focus as the title level shows;
// - "flight": from the moment a kick that scores on the title level sends the ball off, through its flight and the
//   goal;
// - "menu": on the end menu, reached by kicking the ball off the course until no shot is left;
// - "view": with the achievements view open over the end menu, held still.
// Away from the title, the time is measured from a moment later, once the frames that were under way have been drawn.
// After the word may come the window's width and height, if not 1280 x 720. SDL_RENDER_DRIVER chooses the renderer.
//
// The frames presented are counted where the game hands them to SDL: the linker sends its calls of SDL_RenderPresent
// through the wrapper below.
#include "Report.hpp"
#include "app/DeviceProviders.hpp"
#include "app/PMGameAndPlay.hpp"
#include "app/screens/GameScreen.hpp"
#include "framework/resize/ResizableStage.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/Launch.hpp"
#include "platform/host/sdl/SdlWindow.hpp"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>

namespace pm {
namespace {

enum class Place { TITLE, AWAY, FLIGHT, MENU, VIEW };

double secondsToPlay = 0;
Place measuredPlace = Place::TITLE;
probes::WindowSize windowSize;

/// From the focus loss, the end menu or the view to the start of the measurement.
constexpr auto SETTLING = std::chrono::milliseconds(250);

/// The end menu's buttons come in, and the view shows, within this.
constexpr int SHOWING_FRAMES = 60;

/// A kick is tried this often until the end menu shows; a kick while the ball is still under way does nothing.
constexpr int FRAMES_PER_KICK = 90;

/// In design units.
constexpr Point MID_AIR{0, -200};
constexpr Point ACHIEVEMENTS_BUTTON{0, 115};

/// Power and angle of a kick, in radians: one that leaves the course over its left edge, and one that scores on the
/// title level.
struct Aim {
    double power = 0;
    double angle = 0;
};
constexpr Aim WILD{0.6, -0.4};
constexpr Aim SCORING{0.6, 0.572};

/// Design units of drag for a power of 1.
constexpr double DRAG_PER_POWER = 500;

/// Shows nothing, and notes that it was asked to.
class Witness final : public gpu::Sprite {
public:
    mutable bool wasDrawn = false;

private:
    void renderContent(gpu::Renderer& /*renderer*/, const Matrix& /*toWindow*/, double /*opacity*/) const override {
        wasDrawn = true;
    }
};

SDL_Window& window() {
    return static_cast<SdlWindow&>(Host::current().window()).handle();
}

Uint32 windowID() {
    return SDL_GetWindowID(&window());
}

/// As the window system says it when another window takes the focus.
void loseFocus() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    event.window.windowID = windowID();
    SDL_PushEvent(&event);
}

/// As the window system says it when the mouse's left button goes down, moves with it down, or comes up.
void pushMouse(Uint32 type, Point design) {
    const Point onStage = ResizableStage::stageCentre + design * ResizableStage::scale;
    const int x = static_cast<int>(std::lround(onStage.x));
    const int y = static_cast<int>(std::lround(onStage.y));
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = windowID();
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.windowID = windowID();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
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
        if (++_frame == 1) {
            SDL_SetWindowSize(&window(), windowSize.width, windowSize.height);
        }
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
        if (_isPlaying) {
            play();
            return;
        }
        if (_witness->wasDrawn) {
            onTitleShown();
            return;
        }
        if (GameScreen* screen = runningScreen()) {
            screen->graphic->addChild(_witness);
        }
    }

    void onTitleShown() {
        if (secondsToPlay <= 0) {
            probes::reportAndExit();
        }
        if (measuredPlace == Place::FLIGHT || measuredPlace == Place::MENU || measuredPlace == Place::VIEW) {
            _isPlaying = true;
            _stepFrame = _frame;
            tap(MID_AIR);
            return;
        }
        measureSoon();
        if (measuredPlace == Place::AWAY) {
            loseFocus();
        }
    }

    /// From the title to a kick that has sent the ball off, or to the end menu, and on to the view. A kick tried while
    /// the title is still leaving does nothing, so each is tried again until it takes.
    void play() {
        const int sinceStep = _frame - _stepFrame;
        if (measuredPlace == Place::FLIGHT) {
            if (runningScreen()->ball->body->velocity() != Point{}) {
                measureSoon();
            } else {
                kickEvery(sinceStep, SCORING);
            }
            return;
        }
        const bool isMenuShown = runningScreen()->hud->flAnPlayer.getVisible("menu");
        if (!isMenuShown) {
            kickEvery(sinceStep, WILD);
        } else if (!_menuFrame) {
            _menuFrame = _frame;
        } else if (_frame - *_menuFrame == SHOWING_FRAMES) {
            if (measuredPlace == Place::MENU) {
                measureSoon();
            } else {
                tap(ACHIEVEMENTS_BUTTON);
            }
        } else if (_frame - *_menuFrame == 2 * SHOWING_FRAMES) {
            measureSoon();
        }
    }

    static void kickEvery(int sinceStep, const Aim& aim) {
        const Point halfDrag = Point{-std::sin(aim.angle), std::cos(aim.angle)} * (aim.power * DRAG_PER_POWER / 2);
        switch (sinceStep % FRAMES_PER_KICK) {
        case FRAMES_PER_KICK - 3:
            pushMouse(SDL_MOUSEBUTTONDOWN, -halfDrag);
            break;
        case FRAMES_PER_KICK - 2:
            pushMouse(SDL_MOUSEMOTION, halfDrag);
            break;
        case FRAMES_PER_KICK - 1:
            pushMouse(SDL_MOUSEBUTTONUP, halfDrag);
            break;
        default:
            break;
        }
    }

    static void tap(Point design) {
        pushMouse(SDL_MOUSEBUTTONDOWN, design);
        pushMouse(SDL_MOUSEBUTTONUP, design);
    }

    void measureSoon() {
        _isPlaying = false;
        _measureFrom = std::chrono::steady_clock::now();
        if (measuredPlace != Place::TITLE && measuredPlace != Place::FLIGHT) {
            *_measureFrom += SETTLING;
        }
    }

    [[nodiscard]] GameScreen* runningScreen() const {
        auto* screen = dynamic_cast<GameScreen*>(_screenManager->currentScreen().get());
        return screen && screen->isRunning ? screen : nullptr;
    }

    std::shared_ptr<Witness> _witness = std::make_shared<Witness>();
    int _frame = 0;
    bool _isPlaying = false;
    int _stepFrame = 0;
    std::optional<int> _menuFrame;
    std::optional<std::chrono::steady_clock::time_point> _measureFrom;
    std::optional<probes::CoreMeter> _meter;
    Connection _frames;
};

Place placeNamed(std::string_view name) {
    if (name == "away") {
        return Place::AWAY;
    }
    if (name == "flight") {
        return Place::FLIGHT;
    }
    if (name == "menu") {
        return Place::MENU;
    }
    return name == "view" ? Place::VIEW : Place::TITLE;
}

} // namespace
} // namespace pm

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the names that the linker gives them.
extern "C" {
void __real_SDL_RenderPresent(SDL_Renderer* renderer);
void __wrap_SDL_RenderPresent(SDL_Renderer* renderer);

void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    __real_SDL_RenderPresent(renderer);
    ++pm::probes::framesPresented;
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

int main(int argc, char** argv) {
    pm::secondsToPlay = pm::probes::secondsToPlay(argc, argv);
    pm::measuredPlace = argc > 2 ? pm::placeNamed(argv[2]) : pm::Place::TITLE;
    pm::windowSize = pm::probes::windowSize(argc, argv, 3);
    return pm::launch<pm::TitleProbe, pm::DeviceProviders>();
}
