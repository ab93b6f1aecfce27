/*
 * Drives the physics world one update at a time and checks the ball's wait, kick, flight and stop,
 * the slow motion near the goal, scoring, bounces, the bounds and the debug drawing. The fixture
 * builds a small course and routes five of the world's signals into one shared list of names, so a
 * test can read both the order and the number of reports. Tests launch the ball with fly and then
 * advance the world. World positions are in physics units, ten to a design unit.
 */
#include "app/game/GamePhysics.hpp"

#include "app/audio/PMSfx.hpp"
#include "app/game/WorldBodies.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/resize/ResizableStage.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Container.hpp"
#include "support/DiagnosticLog.hpp"
#include "support/RecordingSoundOutput.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace pm {
namespace {

using physics::BodyType;
using testing::ElementsAre;
using testing::IsEmpty;

// The ground starts at row 780 of a picture 980 high that is centred on the origin, so its surface
// lies at (780 - 490) * 10 = 2900.
constexpr double GROUND_Y = 2900;
// In design units, unlike the corner below, which is in physics units.
constexpr Point GOAL_FOOT{500, 300};
constexpr Point TARGET_CORNER{4960, 1000};

/// Level ground, a goal, and the ball waiting at its start.
class GamePhysicsTest : public testing::Test {
protected:
    GamePhysicsTest() {
        Random::setSource(Random::seeded(1));
        Audio::sfx = std::make_unique<AudioTrack>(std::make_shared<PMSfx>());

        ground.addShape(
            {physics::Polygon::rectangle({0, 780, 2000, 2000}), GamePhysics::materialGrass, GamePhysics::filterGround});
        ground.addCallbackType(GamePhysics::typeGround);
        WorldBodies::placeCourse(world, ground, 1300, 980);
        WorldBodies::placeGoal(world, *bar, *target);
        world.space.add(*ball);
        // The world gets a plain pointer; the fixture keeps ownership of the ball.
        world.ball = ball.get();
        putBallBack();

        hear(world.onGoal, "goal");
        hear(world.onGoalBar, "bar");
        hear(world.onBallStill, "still");
        hear(world.onBallStopped, "stopped");
        hear(world.onOutOfBounds, "out");
    }

    // The track is global and would outlive the fixture. This body runs before the members are
    // destroyed, so the track goes while the sound output still exists.
    ~GamePhysicsTest() override { Audio::sfx.reset(); }

    // Appends the name at each dispatch and keeps the connection for the fixture's lifetime.
    void hear(Signal<>& signal, const char* name) {
        listeners.push_back(signal.add([this, name] { events.emplace_back(name); }));
    }

    void putBallBack() {
        WorldBodies::putBallAtStart(*ball);
        WorldBodies::teeUpBall(world);
    }

    // Starts a flight from a chosen state without a kick. Rotation and spin stay as they were.
    void fly(Point position, Point velocity) {
        world.setStage(GamePhysics::STAGE_MOVING);
        ball->setPosition(position);
        ball->setVelocity(velocity);
    }

    void run(int updates) {
        for (int i = 0; i < updates; ++i) {
            world.update();
        }
    }

    /// Holds the ball in the air at about a speed, and counts the updates until the flight ends.
    int updatesUntilFlightEnds(double speed) {
        int updates = 0;
        do {
            // Setting the state again before each update undoes what gravity and movement did, so
            // the speed stays near the requested one.
            fly({}, {speed, 0});
            world.update();
            ++updates;
        } while (world.stage() == GamePhysics::STAGE_MOVING && updates < 500);
        // A result of 500 is the loop's limit and means that the flight did not end.
        return updates;
    }

    Bitmap debugPicture() const {
        Bitmap picture(640, 360);
        world.debug->display()->drawInto(picture, {});
        return picture;
    }

    test::RecordingSoundOutput output;
    // Declared before the bodies, so they are destroyed first and the world last.
    GamePhysics world;
    physics::Body ground{BodyType::STATIC};
    std::unique_ptr<physics::Body> ball = WorldBodies::makeBall();
    std::unique_ptr<physics::Body> bar = WorldBodies::makeGoalBar(GOAL_FOOT);
    std::unique_ptr<physics::Body> target = WorldBodies::makeGoalTarget(GOAL_FOOT);
    std::vector<Connection> listeners;
    std::vector<std::string> events;
};

TEST_F(GamePhysicsTest, BallWaitsOverTheGroundUntilItIsKicked) {
    run(10);
    EXPECT_NEAR(ball->position().x, -4500, 1e-6);
    EXPECT_NEAR(ball->position().y, GROUND_Y - 336, 1e-3);
    EXPECT_NEAR(ball->mass(), 81.5, 0.1);

    world.swingAtBall(0.5, -std::numbers::pi / 2);
    EXPECT_EQ(world.stage(), GamePhysics::STAGE_MOVING);
    // Half power straight up is an impulse of 500,000, which divided by the mass gives the speed.
    // Up is negative y.
    EXPECT_NEAR(ball->velocity().x, 0, 1e-6);
    EXPECT_NEAR(ball->velocity().y, -500'000 / ball->mass(), 1e-6);
}

TEST_F(GamePhysicsTest, GroundQueriesSeeNeitherBallNorGoal) {
    EXPECT_NEAR(world.getGroundY(-4500), GROUND_Y, 1e-3);
    EXPECT_NEAR(world.getGroundYGraphics(500), GROUND_Y / 10, 1e-3);
    // The course's left edge is at -650 * 10 = -6500, so there is no ground at -7000.
    EXPECT_FALSE(world.getGround(-7000));
}

TEST_F(GamePhysicsTest, StepsGrowToTheirFullLength) {
    std::vector<double> seconds;
    for (int i = 0; i < 70; ++i) {
        fly({}, {1000, 0});
        world.update();
        // The ball restarts at zero with speed 1000 before each update, so its x divided by 1000
        // is the length of that step in seconds.
        seconds.push_back(ball->position().x / 1000);
    }
    EXPECT_NEAR(seconds[0], 0.004, 1e-9);
    // Steps grow by 0.00024: 0.004 + 66 * 0.00024 = 0.01984. The next would be 0.02008 and is held
    // at 0.02.
    EXPECT_NEAR(seconds[66], 0.01984, 1e-9);
    EXPECT_NEAR(seconds[67], 0.02, 1e-9);
    EXPECT_NEAR(seconds[69], 0.02, 1e-9);
}

TEST_F(GamePhysicsTest, StepThatFailsIsPrintedAndPassedOver) {
    const test::DiagnosticLog log;
    world.physicsSpeed = NAN;
    run(2);
    // One of the two updates prints a line and the other completes a step, so a bad speed costs a
    // single step.
    EXPECT_EQ(log.lines.size(), 1U);
    EXPECT_EQ(world.space.stepCount(), 1);
}

TEST_F(GamePhysicsTest, SlowFlightEndsStillAndTheNextSlowOneStopped) {
    EXPECT_EQ(updatesUntilFlightEnds(400), 90);
    EXPECT_EQ(world.stage(), GamePhysics::STAGE_PRE_SWING);
    EXPECT_EQ(ball->type(), BodyType::DYNAMIC);

    EXPECT_EQ(updatesUntilFlightEnds(100), 92);
    EXPECT_EQ(world.stage(), GamePhysics::STAGE_SWING);
    EXPECT_EQ(ball->type(), BodyType::STATIC);

    // At 600 the ball is too fast to count as slow, so the loop runs to its limit. The slow flight
    // after it ends as still again, not as stopped.
    EXPECT_EQ(updatesUntilFlightEnds(600), 500);
    EXPECT_EQ(updatesUntilFlightEnds(100), 90);
    EXPECT_EQ(updatesUntilFlightEnds(100), 2);
    EXPECT_THAT(events, ElementsAre("still", "stopped", "still", "stopped"));
}

TEST_F(GamePhysicsTest, TimeSlowsNearTheGoalDuringAFlight) {
    // Without the bar, nothing solid stands in the way of a ball placed around the goal.
    bar->leaveSpace();
    const std::vector<std::pair<Point, double>> cases{{{0, 600}, 0.4}, {{-240, 600}, 0.4}, {{450, 600}, 0.75},
                                                      {{600, 600}, 1}, {{0, -119}, 0.4},   {{0, -120}, 1},
                                                      {{0, 1321}, 1},  {{0, 1319}, 0.4}};
    for (const auto& [offset, speed] : cases) {
        fly(TARGET_CORNER + offset, {});
        world.update();
        EXPECT_NEAR(world.physicsSpeed, speed, 1e-9) << offset.x << ", " << offset.y;
    }
    // The last case leaves the speed at 0.4, so the 1 expected below has to come from the change
    // of stage.
    world.setStage(GamePhysics::STAGE_SWING);
    world.update();
    EXPECT_EQ(world.physicsSpeed, 1);
}

TEST_F(GamePhysicsTest, EveryUpdateBeyondABoundReportsIt) {
    for (const Point bound : {Point{6400, 0}, Point{-6400, 0}, Point{0, 3600}, Point{0, -7200}}) {
        events.clear();
        ball->setPosition(bound);
        run(1);
        // The update on the bound itself must add nothing, while the two beyond it, for example at
        // 6406.4, report once each.
        ball->setPosition(bound * 1.001);
        run(2);
        EXPECT_THAT(events, ElementsAre("out", "out")) << bound.x << ", " << bound.y;
    }
}

TEST_F(GamePhysicsTest, CrossingTheGoalScoresInEitherDirection) {
    for (const double direction : {1, -1}) {
        events.clear();
        // Starts 400 before the corner and flies past it. The loop ends 500 away on the far side,
        // where exactly one goal must have been reported.
        fly(TARGET_CORNER + Point{-400 * direction, 400}, {6000 * direction, 0});
        while (std::abs(ball->position().x - TARGET_CORNER.x) < 500) {
            world.update();
        }
        EXPECT_THAT(events, ElementsAre("goal")) << direction;
    }
}

TEST_F(GamePhysicsTest, OnlyTheBallsOwnFlightAcrossTheLineScores) {
    // Flies left from 220 beyond the corner until the ball is at most x to the right of it. A
    // negative x takes it past the corner.
    const auto enterFromTheRight = [this](double x) {
        fly(TARGET_CORNER + Point{220, 400}, {-3000, 0});
        while (ball->position().x > TARGET_CORNER.x + x) {
            world.update();
        }
    };

    enterFromTheRight(100);
    ball->setVelocity({3000, 0});
    run(30);
    // The list is not cleared in this test, so each check also covers the flights before it.
    EXPECT_THAT(events, IsEmpty()) << "turned back";

    enterFromTheRight(100);
    putBallBack();
    world.swingAtBall(0, 0);
    run(5);
    EXPECT_THAT(events, IsEmpty()) << "put back at the start";

    // The ball is already 10 past the corner here, yet no goal may be reported once the target has
    // left the space.
    enterFromTheRight(-10);
    target->leaveSpace();
    run(5);
    EXPECT_THAT(events, IsEmpty()) << "goal taken away";
}

TEST_F(GamePhysicsTest, BouncesReportTheirPowerAndSoundUnlessSoft) {
    std::vector<double> bounce;
    listeners.push_back(world.onBallBounce.add([&](double power, double x, double y) { bounce = {power, x, y}; }));
    ball->setRotation(std::numbers::pi / 2);

    // The expected powers follow speed / 6000 with a ceiling of 1: 3000 gives 0.5 and 7000 gives
    // 1.
    for (const auto& [speed, power] : {std::pair{400.0, 0.07}, std::pair{3000.0, 0.5}, std::pair{7000.0, 1.0}}) {
        output.clear();
        fly({1000, GROUND_Y - 131}, {0, speed});
        // Removes spin left by the previous bounce, which fly does not reset.
        ball->setAngularVelocity(0);
        run(1);
        EXPECT_THAT(bounce, ElementsAre(testing::DoubleNear(power, 0.02), testing::DoubleNear(100, 1.5),
                                        testing::DoubleNear(290, 0.2)));
        ASSERT_EQ(output.sfx().size(), power > 0.1 ? 1U : 0U) << speed;
        for (const test::PlayedSfx& sound : output.sfx()) {
            EXPECT_LE(sound.id, PMSfx::ID_bounce3);
            // Volume follows the reported power: a bounce of 0.5 plays at about 0.2.
            EXPECT_NEAR(sound.volume, 0.4 * bounce[0], 1e-9);
        }
    }
}

TEST_F(GamePhysicsTest, CrossbarHitsAreReportedAndSoundUnlessSoft) {
    for (const double speed : {400, 5000}) {
        fly(bar->position() - Point{170.5, 0}, {speed, 0});
        run(1);
    }
    // Both hits are reported, but they leave a single sound between them.
    EXPECT_THAT(events, ElementsAre("bar", "bar"));
    EXPECT_THAT(output.sfxIDs(), ElementsAre(PMSfx::ID_hitpost));
}

TEST_F(GamePhysicsTest, ParkedTeeNeverReachesTheCourse) {
    const auto tee = WorldBodies::makeTee({0, 1000});
    world.space.add(*tee);
    for (int i = 0; i < 200; ++i) {
        // Parked again before each update, so the tee has one step at most in which to fall or
        // drift.
        WorldBodies::parkTee(*tee);
        world.update();
        ASSERT_GT(tee->position().y, 2 * GROUND_Y) << i;
    }
}

TEST_F(GamePhysicsTest, DebugDrawerDrawsOnlyWhileItIsOnScreen) {
    ResizableStage::scale = 0.5;
    // The ground's wide outline would otherwise set the bounds measured below.
    ground.leaveSpace();
    world.debug = std::make_unique<physics::DebugDrawer>();
    run(1);
    EXPECT_TRUE(debugPicture().visibleBounds().isEmpty());

    const auto overlay = std::make_shared<display::Container>();
    // Having a parent is enough to make the drawer draw; the overlay itself is on no stage.
    overlay->addChild(world.debug->display());
    run(1);
    // From the ball's left and bottom to the sensor's top and right.
    const Rectangle drawn = debugPicture().visibleBounds();
    // The origin is in the middle of the picture and a design unit is half a pixel, so x = -463
    // lands at 320 - 231.5 = 88.5.
    EXPECT_NEAR(drawn.left(), (640 - 463) / 2.0, 2);
    EXPECT_NEAR(drawn.bottom(), (360 + 276.4) / 2, 2);
    EXPECT_NEAR(drawn.top(), (360 + 100) / 2.0, 2);
    EXPECT_NEAR(drawn.right(), (640 + 504) / 2.0, 2);
}

} // namespace
} // namespace pm
