/*
 * Runs the ball's flight and turns its speed, position and contacts into stage changes and
 * signals. A kick sets the moving stage and pushes the ball; each update then steps the space,
 * lets the ball's speed drive two counters that can end the flight, and picks the time factor for
 * the step after. Contact listeners registered in the constructor report bounces, bar hits and
 * goals. The body pointers and the goal's size are filled in from outside, and the pointers to the
 * ball and the goal sensor are followed without a check, so both must be set first.
 */
#include "app/game/GamePhysics.hpp"

#include "app/audio/PMSfx.hpp"
#include "framework/resize/ResizableStage.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/Error.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace pm {

namespace {

using physics::BodyType;
using physics::Contact;
using physics::ContactEvent;

// Y grows downwards. The vector has length 1, so the distance of a ray's hit can be added straight
// to a y.
constexpr Point DOWN{0, 1};

/// The first steps of a run are short, and grow to their full length.
constexpr double FIRST_STEP_SECONDS = 0.005;
// Added for each step already made: 66 steps give 0.0248 seconds, and the 67th brings the sum past
// the full 0.025, where it is capped.
constexpr double STEP_GROWTH_SECONDS = 0.00001 * 30;
constexpr double FULL_STEP_SECONDS = 0.025;
constexpr double PACE = 0.8;
constexpr int SOLVER_ITERATIONS = 4;

constexpr double STILL_SPEED = 500;
constexpr int STILL_UPDATES = 90;
constexpr double STOP_SPEED = 200;
constexpr int STOP_UPDATES = 92;

/// The ball settles in the time that the still rule waits, so it stays where the kicker is sent.
constexpr physics::Environment ENVIRONMENT{.gravity = {0, 3500},
                                           .linearDrag = 0.1,
                                           .angularDrag = 0.5,
                                           .settlingSpeed = STILL_SPEED,
                                           .settlingSeconds = STILL_UPDATES * FULL_STEP_SECONDS * PACE};

/// The slow-motion zone, from the sensor's top-left corner, in goal widths and goal heights.
constexpr double SLOW_ZONE_REACH = 2;
constexpr double SLOW_ZONE_TOP = -0.1;
constexpr double SLOW_ZONE_BOTTOM = 1.1;
constexpr double SLOWEST_PHYSICS_SPEED = 0.4;

/// Half the designed area, in design units. The ball may fly twice as high.
constexpr Point HALF_AREA{640, 360};
constexpr double BOUNDS_SIDE = HALF_AREA.x * GamePhysics::scale;
constexpr double BOUNDS_BOTTOM = HALF_AREA.y * GamePhysics::scale;
constexpr double BOUNDS_TOP = -2 * BOUNDS_BOTTOM;
constexpr double GROUND_RAY_TOP = -HALF_AREA.y * GamePhysics::scale;

constexpr double KICK_IMPULSE_AT_NO_POWER = 125'000;
constexpr double KICK_IMPULSE_PER_POWER = 750'000;
constexpr double REST_HEIGHT_IN_RADII = 1.2;

constexpr double FULL_STRENGTH_IMPULSE = 800'000;
constexpr double SILENT_STRENGTH = 0.1;
constexpr std::array BOUNCE_SOUNDS{PMSfx::ID_bounce1, PMSfx::ID_bounce2, PMSfx::ID_bounce3};

double strengthOf(const Contact& contact) {
    return std::min(contact.impulse / FULL_STRENGTH_IMPULSE, 1.0);
}

} // namespace

// The handlers hold this object's address, so it must stay where it was built.
GamePhysics::GamePhysics() : space(ENVIRONMENT) {
    const auto listen = [this](ContactEvent event, physics::CallbackType other, auto handler) {
        _listeners.push_back(space.on(event, typeBall, other).add(handler));
    };
    listen(ContactEvent::SENSING_BEGINS, typeGoalTarget, [this](const Contact&) { onBallGoalStart(); });
    listen(ContactEvent::SENSING_ENDS, typeGoalTarget, [this](const Contact&) { onBallGoalEnd(); });
    listen(ContactEvent::COLLISION_BEGINS, typeGround, [this](const Contact& contact) { onBallBounced(contact); });
    listen(ContactEvent::COLLISION_BEGINS, typeGoalBar, [this](const Contact& contact) { onBallBounceBar(contact); });
}

void GamePhysics::setStage(Stage stage) {
    // The new stage is stored before the comparison, so `updateStage` already reads it. Setting
    // the same stage again leaves the ball's type alone.
    if (std::exchange(_stage, stage) != stage) {
        updateStage();
    }
}

void GamePhysics::updateStage() {
    ball->setType(_stage == STAGE_MOVING || _stage == STAGE_PRE_SWING ? BodyType::DYNAMIC : BodyType::STATIC);
}

void GamePhysics::update() {
    stepSpace();

    if (_stage == STAGE_MOVING) {
        const double speed = std::hypot(ball->velocity().x, ball->velocity().y);
        applyStillRule(speed);
        applyStopRule(speed);
        // This step is already done, so the factor takes effect in the next update.
        physicsSpeed = slowMotionSpeed();
    } else {
        physicsSpeed = 1;
    }

    if (isBallOutOfBounds()) {
        onOutOfBounds.dispatch();
    }
    drawDebug();
}

void GamePhysics::stepSpace() {
    const double grown = FIRST_STEP_SECONDS + static_cast<double>(space.stepCount()) * STEP_GROWTH_SECONDS;
    try {
        // At normal speed a step count of 0 gives 0.005 * 0.8 = 0.004 seconds, and a full step
        // gives 0.02.
        space.step(std::min(grown, FULL_STEP_SECONDS) * physicsSpeed * PACE, SOLVER_ITERATIONS);
    } catch (const physics::Error& error) {
        // A failed step is only logged; the rules in `update` still run on the bodies as they are.
        Diagnostics::print("[GamePhysics.update] ", error.what());
    }
}

void GamePhysics::applyStillRule(double speed) {
    _ballStillCount = speed > STILL_SPEED ? 0 : _ballStillCount + 1;
    // Equality makes this fire once in a slow spell: the count runs on past 90, and only a speed
    // above 500 restarts it.
    if (_ballStillCount == STILL_UPDATES) {
        setStage(STAGE_PRE_SWING);
        onBallStill.dispatch();
    }
}

// An update that adds to this count also adds to the still count, so this one is never ahead, and
// a flight that was fast normally ends by the still rule at 90. If the next kick stays slow, the
// still count passes 90 without firing, and this count goes on to 92 and ends the flight.
void GamePhysics::applyStopRule(double speed) {
    _ballStopCount = speed > STOP_SPEED ? 0 : _ballStopCount + 1;
    if (_ballStopCount >= STOP_UPDATES) {
        _ballStopCount = 0;
        setStage(STAGE_SWING);
        onBallStopped.dispatch();
    }
}

double GamePhysics::slowMotionSpeed() const {
    const Point offset = ball->position() - goalTarget->position();
    const double reach = SLOW_ZONE_REACH * goalWidth;
    const bool isLevelWithGoal = offset.y > SLOW_ZONE_TOP * goalHeight && offset.y < SLOW_ZONE_BOTTOM * goalHeight;
    // The factor falls with the sideways distance: 0.5 at one goal width, and a flat 0.4 within
    // 0.8 widths. A goal width of 0 makes the reach 0, which fails this test and so avoids a
    // division by zero.
    if (isLevelWithGoal && std::abs(offset.x) < reach) {
        return std::max(std::abs(offset.x) / reach, SLOWEST_PHYSICS_SPEED);
    }
    return 1;
}

bool GamePhysics::isBallOutOfBounds() const {
    const Point position = ball->position();
    return std::abs(position.x) > BOUNDS_SIDE || position.y > BOUNDS_BOTTOM || position.y < BOUNDS_TOP;
}

void GamePhysics::drawDebug() {
    if (debug && debug->display()->parent()) {
        const double stageScale = ResizableStage::scale;
        debug->clear();
        // Physics (0, 0) lands in the middle of the designed area, and (-6400, -3600) in its
        // top-left corner, before the stage's own scale is applied.
        debug->draw(space, Matrix::scaling(1 / scale, 1 / scale)
                               .then(Matrix::translation(HALF_AREA.x, HALF_AREA.y))
                               .then(Matrix::scaling(stageScale, stageScale)));
    }
}

void GamePhysics::swingAtBall(double power, double angle) {
    // The stage comes first because it makes the ball dynamic, ready to take the impulse. A power
    // of 0.5 gives 500,000.
    setStage(STAGE_MOVING);
    const double impulse = KICK_IMPULSE_AT_NO_POWER + power * KICK_IMPULSE_PER_POWER;
    ball->applyImpulse(Point{std::cos(angle), std::sin(angle)} * impulse);
}

std::optional<physics::RayHit> GamePhysics::getGround(double x) const {
    return space.rayCast({x, GROUND_RAY_TOP}, DOWN, filterOnlyGround);
}

double GamePhysics::getGroundY(double x) const {
    const auto hit = getGround(x);
    // A hit 4000 units down the ray is at y = 400. An empty column gives 3600, so callers always
    // get a usable number.
    return hit ? GROUND_RAY_TOP + hit->distance : BOUNDS_BOTTOM;
}

double GamePhysics::getGroundYGraphics(double x) const {
    return getGroundY(x * scale) / scale;
}

void GamePhysics::resetBall() {
    ball->setType(BodyType::STATIC);
    if (const auto hit = space.rayCast(ball->position(), DOWN)) {
        // Rest height is 1.2 * 280 = 336. A surface 1000 below the ball's centre moves it down by
        // 664, one nearer than 336 lifts it, and with no hit it stays put. `_stage` is not touched
        // here.
        ball->setPosition(ball->position() + DOWN * (hit->distance - REST_HEIGHT_IN_RADII * _ballRadiusLong));
    }
}

bool GamePhysics::isBallLeftOfGoal() const {
    return ball->position().x < goalTarget->position().x;
}

void GamePhysics::onBallGoalStart() {
    _goalTargetEnteredLeft = isBallLeftOfGoal();
}

// Only flight ends the sensing: the space does not report a ball that is put back, or a goal that is taken away.
void GamePhysics::onBallGoalEnd() {
    // Leaving on the side it came in by is no goal; only a change of side counts.
    if (isBallLeftOfGoal() != _goalTargetEnteredLeft) {
        onGoal.dispatch();
    }
}

void GamePhysics::onBallBounced(const Contact& contact) {
    const double strength = strengthOf(contact);
    // Impulses up to 80,000 make no sound, yet the signal below is still sent for them.
    if (strength > SILENT_STRENGTH) {
        PMSfx::play(BOUNCE_SOUNDS[Random::below(BOUNCE_SOUNDS.size())], strength);
    }
    onBallBounce.dispatch(strength, contact.position.x / scale, contact.position.y / scale);
}

void GamePhysics::onBallBounceBar(const Contact& contact) {
    const double strength = strengthOf(contact);
    if (strength > SILENT_STRENGTH) {
        PMSfx::play(PMSfx::ID_hitpost, strength);
    }
    onGoalBar.dispatch();
}

} // namespace pm
