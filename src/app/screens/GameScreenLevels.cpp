// The play screen's level flow: building levels, the rules of shots and goals, and the end of a game.
#include "app/PMConfig.hpp"
#include "app/PMGame.hpp"
#include "app/audio/PMSfx.hpp"
#include "app/game/WorldBodies.hpp"
#include "app/screens/GameScreen.hpp"
#include "framework/apis/API.hpp"

#include <cmath>

namespace pm {
namespace {

constexpr double GOAL_HEIGHT = 200; ///< Design units.

constexpr int NOTICE_DELAY_MS = 60;
constexpr int TOUCH_DELAY_MS = 100;
// Shorter than the wait for the next level, so the extra shot is credited while the goal is still
// being celebrated.
constexpr int EXTRA_SHOT_DELAY_MS = 1800;
constexpr int NEXT_LEVEL_DELAY_MS = 3000;

// The turf that a bounce throws up.
constexpr double SOFTEST_SPRAYING_BOUNCE = 0.3;
constexpr double CHUNKS_OF_HARDEST_BOUNCE = 10;
constexpr double BOUNCE_SPRAY_LIFT = -10;
constexpr double BOUNCE_SPRAY_POWER = 0.6;

// Submits every milestone that the best score has reached, not just those reached in the game that
// has ended.
void submitAchievements(int bestScore) {
    for (const PMConfig::Milestone& milestone : PMConfig::MILESTONES) {
        if (API::achievements && bestScore >= milestone.score) {
            API::achievements->submitAchievement(milestone.key);
        }
    }
}

} // namespace

// Takes the old level apart before building the new one. The old goal is destroyed while `goal`
// still points to it, because buildGoal() replaces the pointer. Children are added from back to
// front, which leaves the HUD on top.
void GameScreen::resetGame(bool firstTime) {
    graphic->removeChildren();
    if (goal) {
        goal->destroy();
    }
    ball->unboltFromWorld();
    turf->clear();
    terrain->clear();

    buildCourse(firstTime);
    buildGoal();
    ball->reset(/*anim=*/!firstTime);
    dropBallAtStart();

    hud->hideTeach();
    if (!firstTime) {
        sky->randomize();
    }
    _watching = false;

    fillPlayerLayer();
    graphic->addChild(playerLayer);
    graphic->addChild(terrain->graphic);
    graphic->addChild(terrain->surround);
    graphic->addChild(hud->graphic);
    if (physics->debug) {
        GameBase::base->stage().overlay().addChild(physics->debug->display());
    }
}

void GameScreen::buildCourse(bool isTitleLevel) {
    if (isTitleLevel) {
        terrain->flatLevel(Terrain::TITLE_GROUND_ROW);
        terrain->createGraphicsPhysicsFlat(Terrain::TITLE_GROUND_ROW);
    } else {
        terrain->findValidFromList(_seeds);
        terrain->createGraphicsPhysics();
    }
    terrain->graphic->touchable = false;
    terrain->surround->touchable = false;

    // The bounds give the size of the finished picture, so the graphics have to be created before
    // this is measured.
    const Rectangle picture = terrain->graphic->bounds();
    WorldBodies::placeCourse(*physics, *terrain->body, picture.width, picture.height);
}

void GameScreen::buildGoal() {
    const Point foot = WorldBodies::goalFoot(*physics);
    goal = std::make_unique<Goal>(foot.x, foot.y, GOAL_HEIGHT);
    WorldBodies::placeGoal(*physics, *goal->bodyBar, *goal->bodyTarget);
}

// The order counts: the body moves first, the ball's picture follows it, and the player then takes
// his place beside the ball.
void GameScreen::dropBallAtStart() {
    WorldBodies::teeUpBall(*physics);
    ball->followBody();
    player->standByBall(/*right=*/false, *ball);
}

// Prepares the state only. The ball itself is moved by dropBallAtStart(), at once after a lost
// ball but not until resetGame() when a new level is coming.
void GameScreen::putBallOnTee() {
    // A kick that is under way was meant for the ball where it lay.
    _swingCount = 0;
    stopWatching();

    _onTee = true;
    // The tee stays out of the simulation until kick() enables and launches it.
    tee->enabled = false;
    tee->update();
}

void GameScreen::nextLevel() {
    // Once a goal is scored, onBallStill() charges nothing, so a scoring extra shot is paid for
    // here. With 0 shots and 2 extra, 1 extra is carried over. A normal shot needs no charge, as
    // the shots are refilled below.
    const bool wasScoredWithExtraShot = hud->shots() == 0 && hud->extra() > 0;
    if (wasScoredWithExtraShot) {
        chargeShot();
    }
    generateNewLevel();
    _taught = true;
    hud->setShots(HUD::MAX_SHOTS);
}

void GameScreen::generateNewLevel() {
    // After Play again, too, the old level's ball is still in the world until the new level is built.
    _generating = true;
    putBallOnTee();
    hud->showGenerating();
    _allowedToTouch = false;
    // The level is built in one go inside the timer's call, so the delay gives the notice time to
    // be drawn first.
    _timers.after(NOTICE_DELAY_MS, [this] { actuallyGenerate(); });
}

// Lowers both flags that isLevelOver() reads, so the new ball counts again. Touches stay blocked
// for another 100 ms after the build.
void GameScreen::actuallyGenerate() {
    scored = false;
    _generating = false;
    resetGame();
    allowTouchSoon();
    hud->hideGenerating();
}

void GameScreen::allowTouchSoon() {
    _timers.after(TOUCH_DELAY_MS, [this] { allowTouch(); });
}

void GameScreen::onGoal() {
    // A ball that came to rest on the crossbar can still drop through the goal behind the end menu.
    if (isLevelOver() || !hasShotsLeft()) {
        return;
    }
    stopWatching();
    hud->setScore(hud->score() + 1);
    goal->score();
    player->celebrate();
    hud->showCelebration();
    // Shots are charged when the ball rests or is lost, not at the kick, so a full count here
    // means that the first shot went in. That earns an extra shot.
    if (hud->shots() == HUD::MAX_SHOTS) {
        _timers.after(EXTRA_SHOT_DELAY_MS, [this] { getExtra(); });
    }
    // From here isLevelOver() holds, so the same ball cannot score twice or start a second pair of
    // timers.
    scored = true;
    PMSfx::play(PMSfx::ID_goal);
    PMSfx::play(PMSfx::ID_crowd);
    _timers.after(NEXT_LEVEL_DELAY_MS, [this] { nextLevel(); });
}

void GameScreen::onGoalBar() {
    goal->hit();
}

void GameScreen::onBallBounce(double power, double x, double y) {
    if (power > SOFTEST_SPRAYING_BOUNCE) {
        // The lift is constant and negative, so the angle lies between -pi and 0; with no sideways
        // speed it is -pi/2. The chunk count is cut to a whole number: power 0.55 gives 5.
        const double angle = std::atan2(BOUNCE_SPRAY_LIFT, ball->body->velocity().x / GamePhysics::scale);
        turf->add(static_cast<int>(power * CHUNKS_OF_HARDEST_BOUNCE), x, y, angle, *physics, BOUNCE_SPRAY_POWER);
    }
}

// The shot is paid for here, before the test for shots left, so the last one ends the game as soon
// as the ball rests. Bolting holds the ball in place until it is freed again.
void GameScreen::onBallStill() {
    if (isLevelOver()) {
        return;
    }
    chargeShot();
    stopWatching();
    ball->boltToWorld(physics->space);
    if (!hasShotsLeft()) {
        endGame();
        return;
    }
    player->setOffForBall(*ball);
    PMSfx::play(PMSfx::ID_cart);
    // No hint is needed while the player is already aiming or a kick is counting down.
    if (!_taught && !swingArrow->graphic->visible && _swingCount == 0) {
        hud->showTeach();
    }
}

void GameScreen::onBallStopped() {
    if (!isLevelOver()) {
        stopWatching();
        ball->unboltFromWorld();
    }
}

// A lost ball costs a shot and returns to the start of the same course. With 1 shot and no extras,
// the charge leaves 0 and the game ends; a later call finds `wasPlaying` false and only puts the
// ball back.
void GameScreen::onOutOfBounds() {
    if (isLevelOver()) {
        return;
    }
    // A ball at rest can still roll off the course behind the end menu, which must not end the game a second time.
    const bool wasPlaying = hasShotsLeft();
    chargeShot();
    putBallOnTee();
    ball->reset();
    dropBallAtStart();
    if (wasPlaying && !hasShotsLeft()) {
        endGame();
    }
}

bool GameScreen::hasShotsLeft() const {
    return hud->shots() + hud->extra() > 0;
}

// Normal shots go before extras, and at zero nothing is taken, so neither count drops below 0.
void GameScreen::chargeShot() {
    if (hud->shots() > 0) {
        hud->setShots(hud->shots() - 1);
    } else if (hud->extra() > 0) {
        hud->setExtra(hud->extra() - 1);
    }
}

void GameScreen::getExtra() {
    hud->setExtra(hud->extra() + 1);
}

void GameScreen::endGame() {
    const int score = hud->score();
    // Equalling the best score is not a new best and writes no save.
    const bool isNewBest = score > _bestScore.value();
    if (isNewBest) {
        _bestScore.setValue(score);
        hud->setBestScore(score);
        if (API::highscores) {
            API::highscores->submitHighscore(score, PMConfig::HISCORE_BOARD_ID);
        }
        saveSave();
    }
    submitAchievements(_bestScore.value());

    PMSfx::play(PMSfx::ID_lose);
    hud->showMenu();
    PMConfig::screenview("MenuScreen");
    // Counted before countRateEvent() reads it, so the first game of a run is game 1.
    ++_gamesEnded;
    countRateEvent(isNewBest);
}

void GameScreen::onPlayAgain() {
    // This raises `_generating`, which keeps the old ball from scoring or costing a shot although
    // the counts below are refilled before the new level exists.
    generateNewLevel();
    hud->setScore(0);
    hud->setShots(HUD::MAX_SHOTS);
    hud->setExtra(0);
    PMGame::pmGame->hideAd();
    PMGame::pmGame->showAd(/*onlyInter=*/true);
    PMConfig::screenview("GameScreen");
}

} // namespace pm
