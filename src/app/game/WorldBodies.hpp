#pragma once

#include "app/game/GamePhysics.hpp"

#include <memory>

namespace pm {

/// Makes and places the bodies of the play screen's world, apart from their pictures, so that a flight can be
/// simulated without a screen. Points are given in design units. A new body is in no space yet.
class WorldBodies {
public:
    /// The size that the slow-motion zone is measured by, in physics units.
    static constexpr double GOAL_WIDTH = 300;
    static constexpr double GOAL_HEIGHT = 1200;

    /// Far below the course.
    static constexpr Point TEE_PARKING_PLACE{0, 1000};

    struct TurfChunk {
        std::unique_ptr<physics::Body> body;
        /// In physics units; the chunk's picture has this radius in design units.
        double radius = 0;
    };

    /// Centres a body in the pixels of a course picture on the origin, scales it to physics units and makes it the
    /// world's ground.
    static void placeCourse(GamePhysics& world, physics::Body& course, double pictureWidth, double pictureHeight);

    /// The upright oval, dynamic.
    [[nodiscard]] static std::unique_ptr<physics::Body> makeBall();

    /// Leaves the ball static and upright, high over the start spot.
    static void putBallAtStart(physics::Body& ball);

    /// Lets a ball that is over the start spot down to where it waits for a kick.
    static void teeUpBall(GamePhysics& world);

    /// Kicks with the power and the angle of the aiming arrow, for which 0 is straight up.
    static void kickBall(GamePhysics& world, double arrowPower, double arrowAngle);

    /// The inactive joint that can hold the ball where it rests.
    [[nodiscard]] static std::unique_ptr<physics::PivotJoint> makeBolt(physics::Body& ball);

    /// Fastens the bolt to the world at the ball's position and activates it.
    static void boltToWorld(physics::PivotJoint& bolt, physics::Space& space);

    /// Where the goal stands on the world's ground: midway between the posts, and a little below the surface.
    [[nodiscard]] static Point goalFoot(const GamePhysics& world);

    /// The crossbar and the sensor above it.
    [[nodiscard]] static std::unique_ptr<physics::Body> makeGoalBar(Point foot);
    [[nodiscard]] static std::unique_ptr<physics::Body> makeGoalTarget(Point foot);

    /// Puts a goal's bodies into the space and makes them, with the goal's size, the world's goal.
    static void placeGoal(GamePhysics& world, physics::Body& bar, physics::Body& target);

    [[nodiscard]] static std::unique_ptr<physics::Body> makeTee(Point position);

    /// Stops the tee far below the course.
    static void parkTee(physics::Body& tee);

    /// Sends the tee spinning after a ball that has just been kicked off it.
    static void launchTee(physics::Body& tee, const physics::Body& ball);

    /// A chunk thrown from near `origin`, at an angle that is 0 straight up and grows clockwise.
    /// Draws five random numbers: size, direction, speed, x and y.
    [[nodiscard]] static TurfChunk throwTurfChunk(Point origin, double angle, double power);
};

} // namespace pm
