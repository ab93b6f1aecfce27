#pragma once

#include "app/game/WorldBodies.hpp"
#include "platform/gpu/Image.hpp"

namespace pm {

/// The goal of one level: two posts that wobble when the crossbar is hit, the sensor above the crossbar,
/// and the flash between the uprights.
class Goal {
public:
    // In physics units, for the slow motion near the goal.
    static constexpr double goalWidth = WorldBodies::GOAL_WIDTH;
    static constexpr double goalHeight = WorldBodies::GOAL_HEIGHT;

    /// The foot, midway between the posts, is at (x, y). Every goal has one shape, whatever the other two say.
    Goal(double x, double y, double height, double barPos = 0.4);

    /// Starts the flash, or starts it again.
    void score();

    /// Sets the posts wobbling.
    void hit();

    /// Once a frame.
    void update();

    /// Releases the pictures and takes the bodies out of their space.
    void destroy();

    const gpu::ImagePtr backPost;
    const gpu::ImagePtr frontPost;
    const gpu::ImagePtr scoreArea;
    const std::unique_ptr<physics::Body> bodyBar;
    const std::unique_ptr<physics::Body> bodyTarget;

private:
    void updateBlink();
    void updateWobble();

    double _skew = 0;           ///< Radians.
    double _skewSpeed = 0;      ///< Radians a frame.
    int _scoreNum = 0;          ///< The picture of the flash that shows, from 1; 0 while there is no flash.
    int _scoreNumMoveCount = 0; ///< Frames for which it has shown.
};

} // namespace pm
