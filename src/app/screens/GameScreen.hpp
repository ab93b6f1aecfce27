#pragma once

#include "app/game/Ball.hpp"
#include "app/game/GamePhysics.hpp"
#include "app/game/Goal.hpp"
#include "app/game/HUD.hpp"
#include "app/game/LevelSeeds.hpp"
#include "app/game/Player.hpp"
#include "app/game/Sky.hpp"
#include "app/game/SwingArrow.hpp"
#include "app/game/Tee.hpp"
#include "app/game/Terrain.hpp"
#include "app/game/Turf.hpp"
#include "framework/maths/Vector2D.hpp"
#include "framework/screens/screens/GpuScreen.hpp"
#include "platform/core/TimerGroup.hpp"

namespace pm {

/// The play screen. It owns the world and the HUD, and stays for the rest of the run.
///
/// Each of its concerns has a source file of its own, named in the sections below.
/// `graphic` is the world's container: design units, with the origin at the centre of the screen.
class GameScreen final : public GpuScreen {
public:
    GameScreen();

    void load() override;
    void enterStart(AbstractScreen* oldScreen) override;
    void enterFinish(AbstractScreen* oldScreen) override;
    void exitStart(AbstractScreen* newScreen) override;
    void update() override;

    /// Builds a level: the flat title level the first time, otherwise a generated one.
    void resetGame(bool firstTime = false);

    /// The focus is away. Timers run on, and the frame stands still.
    bool paused = false;

    /// From a goal until the next level is built. The ball then costs no shots and scores no more.
    bool scored = false;

    /// Everything behind the course, refilled every frame. It is the only part of the screen that takes touches.
    gpu::QuadBatchPtr playerLayer;

    // Made at entry; the goal anew for every level.
    std::unique_ptr<GamePhysics> physics;
    std::unique_ptr<Sky> sky;
    std::unique_ptr<Terrain> terrain;
    std::unique_ptr<Turf> turf;
    std::unique_ptr<Ball> ball;
    std::unique_ptr<Tee> tee;
    std::unique_ptr<Player> player;
    std::unique_ptr<SwingArrow> swingArrow;
    std::unique_ptr<Goal> goal;
    std::unique_ptr<HUD> hud;

private:
    // Entry and the frame: GameScreen.cpp

    void createPhysics();
    void createWorld();
    void createHUD();
    void renderAnimations();

    /// The HUD's batch, with the aiming arrow over it while the arrow shows.
    void drawHUD();
    void updateShake();
    void fillPlayerLayer();
    static void onKeyDown(const KeyEvent& event);
    void deactivate() { paused = true; }
    void reactivate() { paused = false; }

    double _shakeSpeedX = 0; ///< Design units a frame.
    double _shakeSpeedY = 0; ///< Design units a frame.
    Connection _keyDown;
    std::vector<Connection> _connections;
    TimerGroup _timers;

    // Levels, shots and the end of a game: GameScreenLevels.cpp

    void buildCourse(bool isTitleLevel);
    void buildGoal();
    void dropBallAtStart();
    void putBallOnTee();
    void nextLevel();
    void generateNewLevel();
    void actuallyGenerate();
    void allowTouchSoon();
    void allowTouch() { _allowedToTouch = true; }

    void onGoal();
    void onGoalBar();
    void onBallBounce(double power, double x, double y);
    void onBallStill();
    void onBallStopped();
    void onOutOfBounds();

    /// The ball's rest, loss and goals no longer count: after a goal, and until the next level is built.
    [[nodiscard]] bool isLevelOver() const { return scored || _generating; }
    [[nodiscard]] bool hasShotsLeft() const;
    void chargeShot();
    void getExtra();
    void endGame();
    void onPlayAgain();

    std::span<const std::int32_t> _seeds = levelSeeds();
    CryptInt _bestScore;
    int _gamesEnded = 0;
    bool _onTee = false;      ///< The ball is at the start spot, so the next kick sends the tee flying.
    bool _taught = false;     ///< A level has been scored in this run, so the player needs no more hints.
    bool _generating = false; ///< A new level is on its way, so the old ball counts for nothing.

    // Aiming and the kick: GameScreenAiming.cpp

    void onTouch(const TouchEvent& touch);
    void onTouchBegan(Point position);
    void onTouchMoved(Point position);
    void onTouchEnded(Point position);
    void toggleMute();
    void startAiming(Point position);
    void releaseAim();
    [[nodiscard]] bool isBallWaiting() const;
    void countDownToKick();
    void kick();
    void watchBall() { _watching = true; }
    void stopWatching();

    std::optional<std::int64_t> _finger; ///< The one that is down; other fingers count for nothing meanwhile.
    Vector2D _swingMousePoint;           ///< Where the aiming touch began.
    Vector2D _swingMousePointDiff;       ///< From there to where it is.
    int _swingCount = 0;                 ///< Frames until the kick; 0 when none is pending.
    bool _allowedToTouch = true;
    bool _started = false;    ///< The run's first touch, which only takes the title away, has ended.
    bool _validTouch = false; ///< The touch began while a kick was possible.
    bool _muting = false;     ///< The touch began in the mute corner.
    bool _watching = false;   ///< The kicker's head follows the ball.
    Timer _watchTimeout;

    // The save record: GameScreenSave.cpp

    void loadSave();
    void saveSave();
    /// Once this run has taken over the data folder, from another game or from one that was replaced, writes the
    /// record that it could not write.
    void catchUpSave();

    bool _storedMute = false; ///< The effects' mute flag as the record was read.

    // The rate prompt: GameScreenRatePrompt.cpp

    void setupRatePrompt();
    void countRateEvent(bool isNewBest) const;
    static void onInvoke();
};

} // namespace pm
