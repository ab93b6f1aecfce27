/*
 * Plays the game through touches and frames on the host, and looks into the running play screen to
 * learn when a step has come about. Waits for an outcome go through `runUntil`, which throws when
 * it takes too long, while `SETTLE_MS` covers the spells when touches are ignored. `launch` has to
 * come first, since the screen is looked up through `_game`.
 */
#include "support/game/GameDriver.hpp"

#include "framework/audio/Audio.hpp"

#include <cmath>
#include <stdexcept>

namespace pm::test {
namespace {

constexpr int PATIENCE_FRAMES = 60 * 60;
// A power of 0.6 is a drag of 300 design units, which `aim` lays 150 to either side of the centre.
constexpr double DRAG_PER_POWER = 500;

/// Longer than the game keeps touches off after its entry, and around the building of a level.
constexpr int SETTLE_MS = 250;

/// An aim whose neighbours score too, so that no rounding can turn it into a miss.
std::optional<Aim> findSureAim(flights::Pitch& pitch) {
    // The search starts from the strongest kick. The neighbours, 0.003 radians to either side, are
    // flown only once the middle angle has scored.
    constexpr double STEP = 0.03;
    constexpr double MARGIN = 0.003;
    for (double power = SwingArrow::MAX_POWER; power > 0.45; power -= STEP) {
        for (double angle = 0.3; angle < 1.3; angle += STEP) {
            const auto scores = [&](double offset) { return pitch.kick({power, angle + offset}).scored; };
            if (scores(0) && scores(-MARGIN) && scores(MARGIN)) {
                return Aim{power, angle};
            }
        }
    }
    return std::nullopt;
}

} // namespace

class GameDriver::Game final : public PMGameAndPlay {
public:
    [[nodiscard]] AbstractScreen* currentScreen() const {
        return _screenManager ? _screenManager->currentScreen().get() : nullptr;
    }
};

void GameDriver::launch() {
    _game = &host.launch<Game>();
}

void GameDriver::startAtTitle() {
    launch();
    runUntil([this] { return findScreen() != nullptr; });
    host.advance(SETTLE_MS);
}

void GameDriver::start() {
    startAtTitle();
    tap(MID_AIR);
}

GameScreen* GameDriver::findScreen() const {
    auto* screen = dynamic_cast<GameScreen*>(_game->currentScreen());
    return screen && screen->isRunning ? screen : nullptr;
}

GameScreen& GameDriver::screen() const {
    if (GameScreen* screen = findScreen()) {
        return *screen;
    }
    throw std::logic_error("The play screen is not running");
}

Point GameDriver::onStage(Point design) {
    return ResizableStage::stageCentre + design * ResizableStage::scale;
}

void GameDriver::aim(Aim aim) {
    // Centred on the screen, the longest drag stays inside the window and out of the mute corner.
    const Point halfDrag = Point{-std::sin(aim.angle), std::cos(aim.angle)} * (aim.power * DRAG_PER_POWER / 2);
    // At power 0.6 and angle 0 the finger goes down at (0, -150) and is dragged to (0, 150).
    // `letGo` has to lift it where the drag ended, so that end is kept.
    _finger = onStage(halfDrag);
    host.press(onStage(-halfDrag));
    host.move(_finger);
    host.runFrames();
}

void GameDriver::letGo() {
    host.release(_finger);
    host.runFrames();
}

void GameDriver::kick(Aim aim) {
    this->aim(aim);
    letGo();
    runUntil([this] { return screen().physics->stage() == GamePhysics::STAGE_MOVING; });
}

void GameDriver::shoot(Aim aim) {
    kick(aim);
    // `kick` has already waited for the ball to move; without that, the second condition could
    // hold before the flight began.
    runUntil([this] { return screen().scored || screen().physics->stage() != GamePhysics::STAGE_MOVING; });
}

std::optional<Aim> GameDriver::findScoringAim() const {
    // The trial flights are not to be heard.
    std::unique_ptr<AudioTrack> effects = std::move(Audio::sfx);
    const std::int32_t seed = screen().terrain->_seed;
    // A seed of 0 is handed over as no seed at all.
    flights::Pitch pitch(seed != 0 ? std::optional(seed) : std::nullopt);
    const std::optional<Aim> found = findSureAim(pitch);
    Audio::sfx = std::move(effects);
    return found;
}

void GameDriver::scoreGoal() {
    std::optional<Aim> aim = findScoringAim();
    for (; !aim; aim = findScoringAim()) {
        screen().resetGame();
    }
    shoot(*aim);
    if (!screen().scored) {
        throw std::runtime_error("A shot that scored in the copy of the world missed in the game");
    }
}

void GameDriver::waitForNextLevel() {
    runUntil([this] { return !screen().scored; });
    host.advance(SETTLE_MS);
}

void GameDriver::loseGame() {
    while (!isShown("menu")) {
        shoot(WILD_SHOT);
    }
}

void GameDriver::playAgain() {
    tap(PLAY_AGAIN_BUTTON);
    host.advance(SETTLE_MS);
}

void GameDriver::runUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs no time. The
    // throw comes after 3600 frames, a minute at sixty a second.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == PATIENCE_FRAMES) {
            throw std::runtime_error("Waited a minute in vain");
        }
        host.runFrames();
    }
}

int GameDriver::framesDrawnIn(int frames, const std::function<void()>& beforeEach) {
    const int before = host.framesDrawn();
    for (int frame = 0; frame < frames; ++frame) {
        beforeEach();
        host.runFrames();
        host.draw();
    }
    // A draw that finds the picture unchanged is not counted, so this can be less than `frames`.
    return host.framesDrawn() - before;
}

} // namespace pm::test
