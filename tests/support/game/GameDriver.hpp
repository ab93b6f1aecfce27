#pragma once

#include "app/PMGameAndPlay.hpp"
#include "app/screens/GameScreen.hpp"
#include "support/TestHost.hpp"
#include "tools/flights/Pitch.hpp"

#include <functional>
#include <optional>

namespace pm::test {

using flights::Aim;

/// Plays the real game, with its real assets and physics, by touches alone. Points are in design units.
/// What does not come about within a minute of play throws.
class GameDriver {
public:
    /// Hops a little, and comes to rest near where it lay.
    static constexpr Aim SHORT_SHOT{0.12, 0};

    /// Leaves the course over its left edge.
    static constexpr Aim WILD_SHOT{0.6, -0.4};

    static constexpr Point MID_AIR{0, -200};
    static constexpr Point MUTE_CORNER{-580, 320};
    static constexpr Point PLAY_AGAIN_BUTTON{0, -45};
    static constexpr Point ACHIEVEMENTS_BUTTON{0, 115};
    static constexpr Point LEADERBOARD_BUTTON{0, 235};

    explicit GameDriver(HostOptions options = {}) : host(std::move(options)) {}

    /// Starts the application, and no more.
    void launch();

    /// Launches, and waits until the title level takes touches.
    void startAtTitle();

    /// Also takes the title away with the first touch.
    void start();

    /// Null before the play screen runs.
    [[nodiscard]] GameScreen* findScreen() const;
    [[nodiscard]] GameScreen& screen() const;
    [[nodiscard]] HUD& hud() const { return *screen().hud; }
    [[nodiscard]] bool isShown(std::string_view hudPath) const { return hud().flAnPlayer.getVisible(hudPath); }

    [[nodiscard]] static Point onStage(Point design);
    void tap(Point point) { host.tap(onStage(point)); }

    /// Presses and drags back, and keeps the finger down.
    void aim(Aim aim);
    void letGo();

    /// Aims, lets go, and waits until the ball has left.
    void kick(Aim aim);

    /// Kicks, and waits until the ball has scored, come to rest or left the course.
    void shoot(Aim aim);

    /// An aim that scores from the tee, found by trying flights in a copy of the world.
    [[nodiscard]] std::optional<Aim> findScoringAim() const;

    /// Scores with one shot from the tee. A course on which none does is first swapped for another.
    void scoreGoal();
    void waitForNextLevel();

    /// Misses until no shot is left.
    void loseGame();
    void playAgain();

    void runUntil(const std::function<bool()>& condition);

    /// Runs that many frames, each drawn as the host draws it, and answers how many of them reached the window. The
    /// function runs before each frame.
    int framesDrawnIn(
        int frames, const std::function<void()>& beforeEach = [] {});

    TestHost host;

private:
    class Game;

    Game* _game = nullptr;
    Point _finger;
};

} // namespace pm::test
