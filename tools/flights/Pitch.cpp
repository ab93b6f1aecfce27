/*
 * Plays kicks in a physics world with no screen and records what becomes of each. The constructor
 * sets up course, goal, ball and tee, lets them settle, and connects handlers that write into
 * `_flight`. `kick` places and strikes the ball, then steps the world until a handler sets an
 * ending or the limit is reached. One pitch can be kicked many times, since `placeBall` and a
 * fresh `_flight` start each kick anew.
 */
#include "tools/flights/Pitch.hpp"

#include "app/game/Terrain.hpp"

#include <algorithm>
#include <cmath>

namespace pm::flights {

namespace {

using enum Flight::Ending;

constexpr Point COURSE_SIZE{CourseGenerator::WIDTH_PIXELS, CourseGenerator::HEIGHT_PIXELS};

/// The first steps of a world are short ones.
constexpr int WARM_UP_UPDATES = 70;

} // namespace

Pitch::Pitch(std::optional<std::int32_t> seed) {
    if (seed) {
        _course.generate(*seed, true);
    } else {
        _course.flatLevel(CourseGenerator::TITLE_GROUND_ROW);
    }
    _ground = Terrain::traceGround(_course.bitmap());
    WorldBodies::placeCourse(world, *_ground, COURSE_SIZE.x, COURSE_SIZE.y);

    const Point foot = WorldBodies::goalFoot(world);
    _goalBar = WorldBodies::makeGoalBar(foot);
    _goalTarget = WorldBodies::makeGoalTarget(foot);
    WorldBodies::placeGoal(world, *_goalBar, *_goalTarget);

    world.space.add(*_ball);
    world.space.add(*_bolt);
    world.space.add(*_tee);
    world.ball = _ball.get();
    placeBall({});
    for (int i = 0; i < WARM_UP_UPDATES; ++i) {
        update();
    }

    // Connected after the warm-up, so nothing signalled during it is recorded. The handlers
    // capture `this`, so the pitch must stay at its address.
    _rules.push_back(world.onGoal.add([this] { _flight.scored = true; }));
    _rules.push_back(world.onBallStill.add([this] { _flight.ending = STILL; }));
    _rules.push_back(world.onBallStopped.add([this] { _flight.ending = STOPPED; }));
    _rules.push_back(world.onOutOfBounds.add([this] { _flight.ending = OUT_OF_BOUNDS; }));
    _rules.push_back(world.onBallBounce.add(
        [this](double power, double, double) { _flight.hardestBounce = std::max(_flight.hardestBounce, power); }));
}

Flight Pitch::kick(Aim aim, const std::optional<Lie>& from) {
    placeBall(from);
    WorldBodies::kickBall(world, aim.power, aim.angle);
    // Only a kick from the start spot sends the tee flying. From a lie it stays parked.
    if (!from) {
        _isTeeParked = false;
        WorldBodies::launchTee(*_tee, *_ball);
    }

    _flight = {};
    // A goal does not end the flight, and a flight that reaches the limit keeps the ending `NONE`.
    while (_flight.ending == NONE && _flight.updates < MAX_FLIGHT_UPDATES) {
        update();
        ++_flight.updates;
    }
    if (_flight.ending == STILL) {
        measureCreep();
    }
    return _flight;
}

void Pitch::placeBall(const std::optional<Lie>& lie) {
    _isTeeParked = true;
    WorldBodies::parkTee(*_tee);
    _bolt->setActive(false);
    WorldBodies::putBallAtStart(*_ball);
    WorldBodies::teeUpBall(world);
    world.physicsSpeed = 1;
    // Everything is first reset as for the start spot, then the lie replaces position and rotation
    // alone.
    if (lie) {
        _ball->setPosition(lie->position);
        _ball->setRotation(lie->rotation);
    }
}

void Pitch::update() {
    world.update();
    if (_isTeeParked) {
        // Parked again after each step, until a kick from the tee clears the flag.
        WorldBodies::parkTee(*_tee);
    }
    // Physics units become pixels from the course's centre, then from its corner: a ball at 0, 0
    // is at the middle of the picture.
    const Point pixel = _ball->position() / GamePhysics::scale + COURSE_SIZE / 2;
    if (_course.bitmap().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) != 0) {
        _flight.enteredGround = true;
    }
}

// Plays on for up to 600 updates and keeps the greatest distance from the lie, not the last: a
// ball that strays 3 and rolls back has a creep of 3. These steps are not added to `updates`, but
// a goal or a bounce during them still counts.
void Pitch::measureCreep() {
    _flight.lie = {_ball->position(), _ball->rotation()};
    WorldBodies::boltToWorld(*_bolt, world.space);
    for (int i = 0; i < CREEP_UPDATES && _flight.ending == STILL; ++i) {
        update();
        const Point strayed = (_ball->position() - _flight.lie.position) / GamePhysics::scale;
        _flight.creep = std::max(_flight.creep, std::hypot(strayed.x, strayed.y));
    }
    // A ball that creeps out of bounds still counts among those reported still.
    _flight.ending = STILL;
}

} // namespace pm::flights
