#pragma once

#include "app/game/CourseGenerator.hpp"
#include "app/game/WorldBodies.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace pm::flights {

/// What the aiming arrow shows: a power from 0.09 to 0.6, and an angle that is 0 straight up and grows clockwise.
struct Aim {
    double power = 0;
    double angle = 0;
};

/// Where a ball has come to rest, in physics units.
struct Lie {
    Point position;
    double rotation = 0;
};

/// What came of one kick.
struct Flight {
    enum class Ending { NONE, STILL, STOPPED, OUT_OF_BOUNDS };

    Ending ending = Ending::NONE;
    int updates = 0;
    bool scored = false;
    /// The ball's centre was seen in the ground of the course's picture.
    bool enteredGround = false;
    double hardestBounce = 0;
    /// For a ball reported still: where that was, and how many design units it strayed from there afterwards.
    Lie lie;
    double creep = 0;
};

/// One level's bodies without a screen, on which a kick is played to its end.
class Pitch {
public:
    /// A flight that takes longer, a minute of play, is taken to be endless.
    static constexpr int MAX_FLIGHT_UPDATES = 3600;
    static constexpr int CREEP_UPDATES = 600;

    /// The course of a seed, or the flat title course.
    explicit Pitch(std::optional<std::int32_t> seed);

    /// False for a seed that fails the course generator's checks.
    [[nodiscard]] bool isPlayable() const { return _course.isFinished(); }

    /// Kicks the ball from a lie, or off the tee at the start spot.
    Flight kick(Aim aim, const std::optional<Lie>& from = {});

    GamePhysics world;

private:
    void placeBall(const std::optional<Lie>& lie);
    void update();
    void measureCreep();

    CourseGenerator _course;
    std::unique_ptr<physics::Body> _ground;
    std::unique_ptr<physics::Body> _goalBar;
    std::unique_ptr<physics::Body> _goalTarget;
    std::unique_ptr<physics::Body> _ball = WorldBodies::makeBall();
    std::unique_ptr<physics::Body> _tee = WorldBodies::makeTee({});
    std::unique_ptr<physics::PivotJoint> _bolt = WorldBodies::makeBolt(*_ball);
    bool _isTeeParked = true;
    Flight _flight;
    std::vector<Connection> _rules;
};

} // namespace pm::flights
