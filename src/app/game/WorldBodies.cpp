/*
 * Builds the bodies of the ball, goal, tee and turf, and puts them where play needs them. Sizes
 * and places are mostly given in design units and multiplied by the world's scale on the way into
 * a body, while speeds and turf radii are physics units already. The make functions hand ownership
 * to the caller; the place functions store plain pointers in the world, so those bodies must
 * outlive their use there.
 */
#include "app/game/WorldBodies.hpp"

#include "platform/core/Random.hpp"

#include <cmath>
#include <numbers>

namespace pm {

namespace {

using physics::Body;
using physics::BodyType;
using physics::Circle;
using physics::Polygon;

constexpr double SCALE = GamePhysics::scale;

// Design units.
constexpr double BALL_RADIUS_SHORT = 13;
constexpr double BALL_RADIUS_LONG = 20;
constexpr Point BALL_START{-450, -360};

constexpr double GOAL_X = 500;
constexpr double GOAL_FOOT_DEPTH = 10;
constexpr double BAR_RADIUS = 4;
constexpr Point FOOT_TO_BAR{0, -80};
constexpr Point FOOT_TO_TARGET{-4, -200};
// Hung from FOOT_TO_TARGET, it spans x -4 to 4 and y -200 to -80 from the foot, so its lower edge
// lies at the height of the bar's centre.
constexpr Rectangle TARGET_AREA{0, 0, 8, 120};

constexpr Rectangle TEE_CUP{-3, -8, 6, 2};
constexpr Rectangle TEE_STEM{-1, -8, 2, 16};
constexpr Point BALL_TO_TEE{0, 20};

constexpr double TURF_SCATTER = 10;

// Physics units.
constexpr double BOLT_FORCE = 100;
constexpr double TEE_TRAVEL_PER_RADIAN = 100;
constexpr double TURF_MIN_RADIUS = 2;
constexpr double TURF_MAX_RADIUS = 5;
constexpr double TURF_MIN_SPEED = 1000;
constexpr double TURF_MAX_SPEED = 3000;

/// From the arrow's power and angle to those of the physics world, whose angle 0 points right and not up.
constexpr double KICK_POWER_OFFSET = -0.1;
// With y growing downwards, three quarters of a turn clockwise from right is up: arrow angle 0
// becomes 3π/2, and π/2 becomes 2π, which is right.
constexpr double KICK_ANGLE_OFFSET = 3 * std::numbers::pi / 2;

constexpr int BALL_SIDES = 50;
constexpr double TEE_SHARE_OF_BALL_VELOCITY = 0.3;
constexpr double TURF_SPREAD_RADIANS = 0.5;
constexpr physics::Material TURF_MATERIAL{
    .elasticity = 0.5, .dynamicFriction = 10, .staticFriction = 20, .density = 0.5, .rollingFriction = 4};

/// Takes its shapes and its position in design units.
std::unique_ptr<Body> makeBody(BodyType type, Point position, std::initializer_list<physics::Shape> shapes) {
    auto body = std::make_unique<Body>(type);
    for (const physics::Shape& shape : shapes) {
        body->addShape(shape);
    }
    // Shapes are scaled about the body's own origin, so the position needs its own conversion.
    body->scaleShapes(SCALE);
    body->setPosition(position * SCALE);
    return body;
}

double randomBetween(double low, double high) {
    return low + (high - low) * Random::next();
}

} // namespace

void WorldBodies::placeCourse(GamePhysics& world, Body& course, double pictureWidth, double pictureHeight) {
    // The shift must come before the scaling, because half the picture size is in pixels.
    course.translateShapes({-pictureWidth / 2, -pictureHeight / 2});
    course.scaleShapes(SCALE);
    world.space.add(course);
    world.ground = &course;
}

std::unique_ptr<Body> WorldBodies::makeBall() {
    const Polygon oval = Polygon::regular(BALL_RADIUS_SHORT, BALL_RADIUS_LONG, BALL_SIDES);
    auto ball = makeBody(BodyType::DYNAMIC, {}, {{.geometry = oval, .material = GamePhysics::materialBall}});
    ball->addCallbackType(GamePhysics::typeBall);
    return ball;
}

void WorldBodies::putBallAtStart(Body& ball) {
    // A static body is not moved by gravity, so the ball stays up there until its type changes.
    ball.setType(BodyType::STATIC);
    ball.setRotation(0);
    ball.setPosition(BALL_START * SCALE);
}

void WorldBodies::teeUpBall(GamePhysics& world) {
    world.setStage(GamePhysics::STAGE_SWING);
    world.resetBall();
}

void WorldBodies::kickBall(GamePhysics& world, double arrowPower, double arrowAngle) {
    // Full arrow power 0.6 arrives as 0.5.
    world.swingAtBall(arrowPower + KICK_POWER_OFFSET, arrowAngle + KICK_ANGLE_OFFSET);
}

std::unique_ptr<physics::PivotJoint> WorldBodies::makeBolt(Body& ball) {
    using Anchor = physics::PivotJoint::Anchor;
    return std::make_unique<physics::PivotJoint>(Anchor{.point = ball.position()}, Anchor{.body = &ball}, BOLT_FORCE);
}

void WorldBodies::boltToWorld(physics::PivotJoint& bolt, physics::Space& space) {
    // The bolt may have been made when the ball was elsewhere. Its world end is moved to the ball
    // before activation, or it would pull the ball back to the old point.
    bolt.setFirst({&space.world(), bolt.second().body->position()});
    bolt.setActive(true);
}

Point WorldBodies::goalFoot(const GamePhysics& world) {
    // Since y grows downwards, adding the depth sinks the foot into the ground.
    return {GOAL_X, world.getGroundYGraphics(GOAL_X) + GOAL_FOOT_DEPTH};
}

std::unique_ptr<Body> WorldBodies::makeGoalBar(Point foot) {
    auto bar = makeBody(BodyType::STATIC, foot + FOOT_TO_BAR,
                        {{.geometry = Circle{BAR_RADIUS}, .material = physics::Material::steel()}});
    bar->addCallbackType(GamePhysics::typeGoalBar);
    return bar;
}

std::unique_ptr<Body> WorldBodies::makeGoalTarget(Point foot) {
    auto target = makeBody(
        BodyType::STATIC, foot + FOOT_TO_TARGET,
        {{.geometry = Polygon::rectangle(TARGET_AREA), .filter = GamePhysics::filterGoalTarget, .isSensor = true}});
    target->addCallbackType(GamePhysics::typeGoalTarget);
    return target;
}

void WorldBodies::placeGoal(GamePhysics& world, Body& bar, Body& target) {
    world.space.add(bar);
    world.space.add(target);
    world.goalBar = &bar;
    world.goalTarget = &target;
    world.goalWidth = GOAL_WIDTH;
    world.goalHeight = GOAL_HEIGHT;
}

std::unique_ptr<Body> WorldBodies::makeTee(Point position) {
    // The two rectangles form a T: the cup is 6 wide, and the stem is 2 wide and reaches from 8
    // above the centre to 8 below it.
    return makeBody(BodyType::DYNAMIC, position,
                    {{.geometry = Polygon::rectangle(TEE_CUP)}, {.geometry = Polygon::rectangle(TEE_STEM)}});
}

void WorldBodies::parkTee(Body& tee) {
    tee.setPosition(TEE_PARKING_PLACE * SCALE);
    tee.setVelocity({});
}

// Reads the ball's velocity at once, so the kick must already have been applied. A ball moving at
// x velocity 1000 gives the tee 300 and a spin of 3, clockwise when it flies right.
void WorldBodies::launchTee(Body& tee, const Body& ball) {
    tee.setPosition(ball.position() + BALL_TO_TEE * SCALE);
    tee.setVelocity(ball.velocity() * TEE_SHARE_OF_BALL_VELOCITY);
    tee.setAngularVelocity(tee.velocity().x / TEE_TRAVEL_PER_RADIAN);
}

WorldBodies::TurfChunk WorldBodies::throwTurfChunk(Point origin, double angle, double power) {
    const double radius = randomBetween(TURF_MIN_RADIUS, TURF_MAX_RADIUS);
    const double direction = angle + randomBetween(-TURF_SPREAD_RADIANS, TURF_SPREAD_RADIANS);
    const double speed = randomBetween(TURF_MIN_SPEED, TURF_MAX_SPEED) * power;
    const double aside = randomBetween(-TURF_SCATTER / 2, TURF_SCATTER / 2);
    // Never negative, so a chunk starts level with the origin or up to 10 design units above it,
    // and up to 5 to either side.
    const double above = randomBetween(0, TURF_SCATTER);

    auto body = std::make_unique<Body>();
    // This body bypasses makeBody, because its radius must not be scaled again; only the position
    // below is converted.
    body->addShape({.geometry = Circle{radius}, .material = TURF_MATERIAL, .filter = GamePhysics::filterOnlyGround});
    body->setPosition((origin + Point{aside, -above}) * SCALE);
    // Sine and negated cosine make angle 0 point straight up and π/2 point right.
    body->setVelocity(Point{std::sin(direction), -std::cos(direction)} * speed);
    return {std::move(body), radius};
}

} // namespace pm
