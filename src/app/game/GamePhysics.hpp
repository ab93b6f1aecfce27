#pragma once

#include "platform/core/Signal.hpp"
#include "platform/physics/DebugDrawer.hpp"
#include "platform/physics/Space.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace pm {

/// The play screen's physics space and what the game decides inside it: when a flight ends, slow motion near the
/// goal, the bounds, the kick, bounces and goals. Lengths are in physics units unless design units are named.
class GamePhysics {
public:
    enum class Stage {
        STAGE_NONE = 0,
        /// The ball is static and waits for a kick.
        STAGE_SWING = 1,
        STAGE_MOVING = 2,
        /// The ball has come to rest after a flight, and may be kicked again.
        STAGE_PRE_SWING = 3,
    };
    using enum Stage;

    /// Physics units per design unit.
    static constexpr double scale = 10;

    static constexpr physics::CallbackType typeBall{1};
    static constexpr physics::CallbackType typeGoalTarget{2};
    static constexpr physics::CallbackType typeGoalBar{3};
    static constexpr physics::CallbackType typeGround{4};

    static constexpr physics::Filter filterGoalTarget{.collisionGroup = 0, .collisionMask = 0};
    static constexpr physics::Filter filterGround{.collisionGroup = 2, .collisionMask = physics::Filter::ALL_BITS};
    static constexpr physics::Filter filterOnlyGround{.collisionGroup = 2, .collisionMask = 2};

    static constexpr physics::Material materialGrass{
        .elasticity = 0.4, .dynamicFriction = 2, .staticFriction = 4, .density = 1, .rollingFriction = 5};
    static constexpr physics::Material materialBall{
        .elasticity = 0.9, .dynamicFriction = 1, .staticFriction = 2, .density = 1, .rollingFriction = 5};

    GamePhysics();

    [[nodiscard]] Stage stage() const { return _stage; }

    /// A change makes the ball static for `STAGE_SWING` and dynamic for the later stages.
    void setStage(Stage stage);

    /// One step of the world, of a length that does not depend on real time, and the rules that follow it.
    void update();

    /// The kick. Angle 0 points right, and angles grow clockwise on screen.
    void swingAtBall(double power, double angle);

    /// The first course or turf shape in a column, looking down from the top of the designed area.
    [[nodiscard]] std::optional<physics::RayHit> getGround(double x) const;

    /// The y of that shape's surface, or the bottom of the bounds where there is none.
    [[nodiscard]] double getGroundY(double x) const;

    /// The same in design units.
    [[nodiscard]] double getGroundYGraphics(double x) const;

    /// Moves the ball straight down to its rest height over the first surface below it, and leaves it static.
    void resetBall();

    /// The time factor of the next step; below 1 in slow motion.
    double physicsSpeed = 1;
    physics::Space space;
    std::unique_ptr<physics::DebugDrawer> debug;

    /// The bodies belong to the world's objects. The ball must be set before the stage is, the goal's before a kick.
    physics::Body* ball = nullptr;
    physics::Body* ground = nullptr;
    physics::Body* goalTarget = nullptr;
    physics::Body* goalBar = nullptr;
    double goalWidth = 0;
    double goalHeight = 0;

    /// The ball has flown through the goal, in either direction.
    Signal<> onGoal;
    Signal<> onGoalBar;
    /// The ball has begun to touch the course: the power from 0 to 1, then x and y in design units.
    Signal<double, double, double> onBallBounce;
    /// The ball has been slow for long enough; the stage is `STAGE_PRE_SWING`.
    Signal<> onBallStill;
    /// A flight that never got up to speed has ended; the stage is `STAGE_SWING`.
    Signal<> onBallStopped;
    /// Dispatched by every update that finds the ball outside the bounds.
    Signal<> onOutOfBounds;

private:
    void updateStage();
    void stepSpace();
    void applyStillRule(double speed);
    void applyStopRule(double speed);
    [[nodiscard]] double slowMotionSpeed() const;
    [[nodiscard]] bool isBallOutOfBounds() const;
    [[nodiscard]] bool isBallLeftOfGoal() const;
    void drawDebug();

    void onBallGoalStart();
    void onBallGoalEnd();
    void onBallBounced(const physics::Contact& contact);
    void onBallBounceBar(const physics::Contact& contact);

    Stage _stage = STAGE_NONE;
    double _ballRadiusLong = 280;
    /// Both count updates, and carry over from one flight to the next.
    int _ballStillCount = 0;
    int _ballStopCount = 0;
    bool _goalTargetEnteredLeft = false;
    std::vector<Connection> _listeners;
};

} // namespace pm
