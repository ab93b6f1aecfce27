// The play screen's touches: the mute corner, dragging to aim, and the kick that follows the release.
#include "app/PMConfig.hpp"
#include "app/audio/PMSfx.hpp"
#include "app/game/WorldBodies.hpp"
#include "app/screens/GameScreen.hpp"

#include <cmath>
#include <numbers>

namespace pm {
namespace {

// Design units.
constexpr double MUTE_CORNER_X = 520;
constexpr double MUTE_CORNER_Y = 280;
// A drag of 250 units asks for a power of 0.5, and one of 45 units or less stays within
// WEAKEST_AIM and kicks nothing.
constexpr double DRAG_PER_POWER = 500;
constexpr double JOLT_DISTANCE = 5;
constexpr double TURF_DEPTH = 20;

/// A release at this power or below kicks nothing.
constexpr double WEAKEST_AIM = 0.09;

constexpr int KICK_DELAY_FRAMES = 10;
constexpr int KICK_TURF_CHUNKS = 10;
constexpr int WATCH_DELAY_MS = 500;

// Measures x outwards from the centre, so one comparison serves both sides. With the corner on the
// left, x = -530 becomes 530 and passes; exactly 520 does not.
bool isInMuteCorner(Point position) {
    const double outwards = PMConfig::MUTE_ON_LEFT ? -position.x : position.x;
    return outwards > MUTE_CORNER_X && position.y > MUTE_CORNER_Y;
}

} // namespace

void GameScreen::onTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::BEGAN && !_finger) {
        _finger = touch.id;
    }
    // While no finger is held, `_finger` is empty and equals no id, so a move or an end without
    // its beginning is dropped here too.
    if (touch.id != _finger) {
        return;
    }
    const Point position = graphic->globalToLocal(touch.position);
    switch (touch.phase) {
    case TouchPhase::BEGAN:
        onTouchBegan(position);
        break;
    case TouchPhase::MOVED:
        onTouchMoved(position);
        break;
    case TouchPhase::ENDED:
        _finger.reset();
        // An interrupted touch still runs onTouchEnded(), which hides the arrow, but with the flag
        // lowered it cannot start a kick.
        _validTouch = _validTouch && !touch.isInterrupted;
        onTouchEnded(position);
        _validTouch = false;
        break;
    }
}

// The mute corner is tested first, so it works before the title has gone and after the last shot.
// The first touch elsewhere only removes the title, since `_started` is not raised until a touch
// ends.
void GameScreen::onTouchBegan(Point position) {
    if (!_allowedToTouch || _muting) {
        return;
    }
    if (isInMuteCorner(position)) {
        toggleMute();
    } else if (!_started) {
        ball->hideTitle();
        hud->showTeach();
        PMSfx::play(PMSfx::ID_tapscreen);
        PMConfig::screenview("GameScreen");
    } else if (hasShotsLeft()) {
        startAiming(position);
    }
}

void GameScreen::toggleMute() {
    hud->muteUnmute();
    saveSave();
    PMSfx::play(PMSfx::ID_tapscreen);
    _muting = true;
}

void GameScreen::startAiming(Point position) {
    hud->hideTeach();
    swingArrow->graphic->visible = true;
    // A tap without any movement must end at power 0; otherwise it would be released with the
    // power of the previous drag.
    swingArrow->setPower(0);
    swingArrow->graphic->setPosition(position);
    _swingMousePoint.setFromPoint(position);
    PMSfx::play(PMSfx::ID_tapscreen);

    // The arrow also shows while the ball is moving, but only a touch that begins with the ball
    // waiting and no kick pending may kick. A ball that comes to rest during the drag does not
    // make that touch valid.
    if (isBallWaiting() && _swingCount == 0) {
        _validTouch = true;
        if (hud->score() == 0 && hud->shots() == HUD::MAX_SHOTS) {
            ball->quickHideTitle();
        }
        player->runupToBall(swingArrow->power(), swingArrow->angle(), *ball);
    }
}

void GameScreen::onTouchMoved(Point position) {
    if (!_allowedToTouch || !_started || !hasShotsLeft()) {
        return;
    }
    _swingMousePointDiff.setFromPoint(position);
    _swingMousePointDiff.subtractMod(_swingMousePoint);
    swingArrow->setPower(_swingMousePointDiff.length() / DRAG_PER_POWER);
    // The half turn aims the shot opposite to the drag, as with a slingshot.
    swingArrow->setAngle(_swingMousePointDiff.angle() + std::numbers::pi);

    if (isBallWaiting() && swingArrow->graphic->visible) {
        player->runupToBall(swingArrow->power(), swingArrow->angle(), *ball);
    }
}

void GameScreen::onTouchEnded(Point position) {
    _muting = false;

    // Whatever has happened since the touch began, be it the end of the game, the arrow goes with the finger.
    swingArrow->graphic->visible = false;
    // Dragging into the mute corner before letting go therefore calls the shot off.
    if (!_allowedToTouch || isInMuteCorner(position)) {
        return;
    }
    if (hasShotsLeft() && isBallWaiting()) {
        releaseAim();
    }
    _started = true;
}

// Turns a release into a pending kick or, for a weak pull by a player who has not scored yet, into
// another hint. Power and angle are not copied: kick() reads them from the hidden arrow when the
// countdown ends.
void GameScreen::releaseAim() {
    if (swingArrow->power() <= WEAKEST_AIM) {
        if (!_taught && _swingCount == 0 && !_watching) {
            hud->showTeach();
        }
    } else if (_started && _validTouch) {
        _swingCount = KICK_DELAY_FRAMES;
        PMSfx::play(PMSfx::ID_runup);
        player->swingAtBall(/*right=*/swingArrow->angle() < 0, *ball);
    }
}

bool GameScreen::isBallWaiting() const {
    return physics->stage() == GamePhysics::STAGE_SWING || physics->stage() == GamePhysics::STAGE_PRE_SWING;
}

void GameScreen::countDownToKick() {
    // From 10, the tenth call kicks. At 0 nothing is pending, so setting the count to 0 elsewhere
    // cancels the kick.
    if (_swingCount > 0 && --_swingCount == 0) {
        kick();
    }
}

void GameScreen::kick() {
    const double angle = swingArrow->angle();
    // A ball at rest was bolted to the world by onBallStill() and has to be freed before it is
    // kicked.
    ball->unboltFromWorld();
    ball->kick();
    PMSfx::play(PMSfx::ID_kick);
    // Jolts the whole world 5 units along the shot: angle 0 moves it by (0, -5).
    graphic->setPosition(graphic->position() + Point{std::sin(angle), -std::cos(angle)} * JOLT_DISTANCE);

    WorldBodies::kickBall(*physics, swingArrow->power(), angle);
    turf->add(KICK_TURF_CHUNKS, ball->physicsX(), ball->physicsY() + TURF_DEPTH, angle, *physics);
    if (_onTee) {
        tee->enabled = true;
        WorldBodies::launchTee(*tee->body, *ball->body);
        tee->update();
    }
    _onTee = false;
    _watchTimeout.start(WATCH_DELAY_MS, [this] { watchBall(); });
}

// Cancelling the timer matters as much as clearing the flag: a ball that stops within 500 ms of
// the kick would otherwise be watched after it has come to rest.
void GameScreen::stopWatching() {
    _watching = false;
    _watchTimeout.cancel();
}

} // namespace pm
