#pragma once

#include "app/game/Ball.hpp"
#include "app/game/GamePhysics.hpp"
#include "platform/core/Tween.hpp"

namespace pm {

/// The kicker, whose feet always stand on the ground. Lengths are in design units.
///
/// Each state is a root frame of the animation, with its movement in the child "inner". The frame number of "inner"
/// carries over from one state to the next, so a movement that is not started anew runs on.
class Player {
public:
    enum class State {
        FRAME_STILL = 1,
        FRAME_RUNUP = 2,
        FRAME_SWING = 3,
        FRAME_WATCH = 4,
        FRAME_TRAVEL = 5,
        FRAME_CELEB = 6
    };
    using enum State;

    explicit Player(const GamePhysics& world);

    /// Stands beside the ball and faces it, from its right or its left.
    void standByBall(bool right, const Ball& ball);

    /// Jogs on the spot behind the ball, further back the harder the aim. The angle is the aiming arrow's.
    void runupToBall(double power, double angle, const Ball& ball);

    void swingAtBall(bool right, const Ball& ball);
    void watchBall(const Ball& ball);
    void celebrate();

    /// Rides to the ball and jogs beside it, unless a stand, run-up, swing or celebration comes first.
    /// The ball must live that long.
    void setOffForBall(const Ball& ball);

    /// Once a frame.
    void update();

    [[nodiscard]] State state() const;

    [[nodiscard]] double groundX() const { return graphic->x; }
    void setGroundX(double x);

    [[nodiscard]] double alpha() const { return graphic->alpha; }
    void setAlpha(double alpha) { graphic->alpha = alpha; }

    /// The kicker stays this close to the centre of the screen.
    double maxX = 620;

    FlAnPlayer flAnPlayer;
    const gpu::QuadBatchPtr graphic = flAnPlayer.graphic;
    Tween toBallTween;

    /// Tells the height of the ground.
    const GamePhysics& physics;

private:
    /// An `innerFrame` below 1 lets the movement run on.
    void showState(State frame, bool loops, int innerFrame = -1, bool stopInner = false);

    void face(bool left);
    void listenForFootsteps(const FlAnPlayer::FrameListener& listener);
    void armFootsteps();
    void onJog() const;

    void travelTo(double x, Easing easing, std::function<void()> onArrival);
    void headToBall(const Ball& ball);
    void arriveAtBall(const Ball& ball);

    /// Beside the ball, on the side where the kicker is.
    [[nodiscard]] double standingPlace(const Ball& ball) const;

    double _power = 0; ///< Of the latest run-up, for the weight of the footsteps.
};

} // namespace pm
