#pragma once

#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/physics/Space.hpp"

namespace pm {

/// The oval ball: its body, the bolt that holds it where it rests, and its animation, which also carries the title.
class Ball {
public:
    Ball();

    /// Plays the title away.
    void hideTitle();
    void quickHideTitle();
    void kick();

    void boltToWorld(physics::Space& space);
    void unboltFromWorld();

    /// Leaves the ball static, high over the start spot. With `anim` it also shows on its tee, without the title.
    void reset(bool anim = true);

    /// Moves and turns the picture to where the body is.
    void followBody();

    /// The body's centre in design units.
    [[nodiscard]] double physicsX() const;
    [[nodiscard]] double physicsY() const;

    const std::unique_ptr<physics::Body> body;
    const std::unique_ptr<physics::PivotJoint> spring;
    FlAnPlayer flAnPlayer;
    const gpu::QuadBatchPtr graphic = flAnPlayer.graphic;

private:
    void show(int rootFrame, int innerFrame, bool shouldPlay);
};

} // namespace pm
