/*
 * Drives the physics space through small scenes and compares the outcome with figures worked out
 * by hand. A Scene owns a floor of many pieces, the space, the bodies put into it and a record of
 * the contact events between those bodies and the floor. Tests add bodies, run steps of 0.02
 * seconds and read positions, velocities and events. The y axis points down, so what is above the
 * floor has a negative y.
 */
#include "platform/physics/Space.hpp"

#include "support/AllocationCounter.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <deque>

namespace pm::physics {
namespace {

using testing::ElementsAre;
using enum ContactEvent;

constexpr double STEP_SECONDS = 0.02;
constexpr Point DOWN{0, 1};
constexpr CallbackType BALL{1};
constexpr CallbackType GROUND{2};
constexpr Environment EARTH{.gravity = {0, 1000}};
constexpr Environment LAWN{.gravity = {0, 1000}, .settlingSpeed = 100, .settlingSeconds = 0.5};

/// A space whose floor has its top at y = 0 and is made of many pieces.
struct Scene {
    explicit Scene(const Environment& environment = {}, const Material& floorMaterial = {}) : space(environment) {
        // Two hundred pieces, each 50 wide and 500 deep, reach from x = -5000 to x = 5000, which
        // puts a seam at each multiple of 50 between them.
        for (int x = -5000; x < 5000; x += 50) {
            floor.addShape({Polygon::rectangle({static_cast<double>(x), 0, 50, 500}), floorMaterial});
        }
        floor.addCallbackType(GROUND);
        space.add(floor);
        for (const ContactEvent event : {COLLISION_BEGINS, COLLISION_ENDS, SENSING_BEGINS, SENSING_ENDS}) {
            listeners.push_back(space.on(event, BALL, GROUND).add([this, event](const Contact& contact) {
                events.push_back(event);
                lastContact = contact;
            }));
        }
    }

    Body& add(const Shape& shape, Point position, Point velocity = {}) {
        Body& body = bodies.emplace_back();
        body.addShape(shape);
        body.addCallbackType(BALL);
        body.setPosition(position);
        body.setVelocity(velocity);
        space.add(body);
        return body;
    }

    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            space.step(STEP_SECONDS, 4);
        }
    }

    Body floor{BodyType::STATIC};
    Space space;
    // A deque keeps the references that add returns valid while more bodies are appended; a
    // growing vector would move its elements.
    std::deque<Body> bodies;
    std::vector<Connection> listeners;
    std::vector<ContactEvent> events;
    Contact lastContact;
};

Shape box(double side, const Material& material = {}) {
    return {Polygon::rectangle(Rectangle::centred(side, side)), material};
}

TEST(Space, KeepsTheEnginesBannerOutOfTheOutput) {
    testing::internal::CaptureStdout();
    const Space space;
    std::fputs("heard", stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "heard");
}

TEST(Space, DragsTakeTheirShareOfEachVelocityPerSecond) {
    Scene scene({.linearDrag = 0.1, .angularDrag = 0.5});
    Body& body = scene.add(box(10), {0, -100}, {100, 0});
    body.setAngularVelocity(10);
    scene.run(50);
    // 50 steps make one second, after which about 90.5 of 100 and 6.07 of 10 are left.
    EXPECT_NEAR(body.velocity().x, 100 * std::exp(-0.1), 0.1);
    EXPECT_NEAR(body.angularVelocity(), 10 * std::exp(-0.5), 0.1);
}

TEST(Space, BounceMixesElasticitiesByTheirMeanAndReportsItsImpulse) {
    Scene scene({}, {.elasticity = 0.4});
    const Body& ball = scene.add({Circle{100}, {.elasticity = 0.9}}, {25, -150}, {0, 4000});
    scene.run(1);

    // The mean of 0.4 and 0.9 is 0.65, so 4000 downwards becomes 2600 upwards. The impulse is the
    // mass times the whole change of velocity, 4000 + 2600 = 6600.
    EXPECT_NEAR(ball.velocity().y, -0.65 * 4000, 1);
    EXPECT_THAT(scene.events, ElementsAre(COLLISION_BEGINS));
    EXPECT_NEAR(scene.lastContact.impulse, ball.mass() * 1.65 * 4000, 100);
    EXPECT_NEAR(scene.lastContact.position.x, 25, 0.1);
    EXPECT_NEAR(scene.lastContact.position.y, 0, 2);
}

TEST(Space, SlidingMixesFrictionsByTheirGeometricMean) {
    Scene scene(EARTH, {.dynamicFriction = 0.8, .staticFriction = 9});
    const Body& sledge = scene.add({Circle{100}, {.dynamicFriction = 0.05}}, {0, -99.6}, {2000, 0});
    scene.run(50);
    // The root of 0.8 * 0.05 is 0.2, which takes 200 off the speed in one second. Friction also
    // spins the disc, but its rim has only reached 400 by then, so it is still sliding.
    EXPECT_NEAR(sledge.velocity().x, 2000 - 0.2 * 1000, 5);
}

TEST(Space, RollingBallCrossesSeamsAsOneContactUntilRollingFrictionStopsIt) {
    const Material grass{.rollingFriction = 15};
    Scene scene(EARTH, grass);
    Body& ball = scene.add({Circle{100}, grass}, {0, -99.6}, {400, 0});
    // 4 radians per second at radius 100 match the speed of 400, so the ball rolls from the start
    // and has no sliding to lose speed to.
    ball.setAngularVelocity(4);

    // A disc is slowed by two thirds of gravity times arm over radius: 100 units per second squared.
    scene.run(100);
    EXPECT_NEAR(ball.velocity().x, 200, 10);
    scene.run(150);
    EXPECT_NEAR(ball.velocity().x, 0, 0.1);
    EXPECT_THAT(scene.events, ElementsAre(COLLISION_BEGINS));
}

TEST(Space, FastOvalIsNotThrownBackByTheSeams) {
    const Material ice{.elasticity = 0.5, .dynamicFriction = 0, .staticFriction = 0};
    // Each offset starts the oval at another height, so that it meets the floor at another place
    // between the seams. Without friction, a change of horizontal speed could only come from
    // striking the side of a piece.
    for (int offset = 0; offset < 150; offset += 7) {
        Scene scene({}, ice);
        Body& oval = scene.add({Polygon::regular(130, 200, 50), ice}, {0, -210.0 - offset}, {6000, 5000});
        oval.setRotation(offset);
        scene.run(5);
        EXPECT_NEAR(oval.velocity().x, 6000, 100) << offset;
        EXPECT_LT(oval.position().y, -125) << offset;
    }
}

TEST(Space, BodyThatLandsRightOnASeamStaysOnTop) {
    for (const double offset : {0.0, 0.01, -0.3, 2.0}) {
        Scene scene(EARTH);
        const Body& crate = scene.add(box(100), {offset, -900});
        const Body& ball = scene.add({Polygon::regular(200, 130, 50)}, {1000 + offset, -900});
        scene.run(300);
        EXPECT_NEAR(crate.position().y, -50, 1) << offset;
        EXPECT_NEAR(ball.position().y, -130, 3) << offset;
    }
}

TEST(Space, SmallFastBodyDoesNotPassThroughAThinWall) {
    Scene scene;
    scene.floor.addShape({Polygon::rectangle({1000, -500, 2, 500})});
    // At 30,000 units per second the grain covers 600 in one step, and the wall is 2 thick. It has
    // to stop with its centre one radius short of x = 1000.
    const Body& grain = scene.add({Circle{2}}, {0, -100}, {30'000, 0});
    scene.run(10);
    EXPECT_NEAR(grain.position().x, 998, 2);
}

TEST(Space, BodyJustUnderTheSurfaceIsLiftedOutButNotOneParkedDeep) {
    Scene scene;
    const Body& shallow = scene.add({Circle{2}}, {50, 100});
    const Body& deep = scene.add({Circle{2}}, {225, 400});
    scene.floor.addShape({Polygon::rectangle({-5000, 500, 10'000, 500})});
    scene.run(1);
    EXPECT_LT(shallow.position().y, 0);
    EXPECT_EQ(deep.position().y, 400);
}

TEST(Space, SensorSensesThroughItsFilterAndOnlyMotionEndsThat) {
    Scene scene;
    scene.floor.addShape({.geometry = Circle{50, {0, -500}}, .filter = {0, 0}, .isSensor = true});
    Body& ball = scene.add({Circle{10}}, {-100, -500}, {500, 0});
    // Twenty steps of 10 units take the ball from -100 to 100, through a sensor that it overlaps
    // from about -60 to 60.
    scene.run(20);
    EXPECT_EQ(ball.velocity(), (Point{500, 0}));
    EXPECT_THAT(scene.events, ElementsAre(SENSING_BEGINS, SENSING_ENDS));

    scene.events.clear();
    ball.setPosition({0, -500});
    scene.run(1);
    // Taking the ball away by setPosition gives no end event, and neither does the floor leaving
    // the space below, yet each new overlap begins afresh. That leaves two beginnings and no end.
    ball.setPosition({1000, -500});
    scene.run(1);
    ball.setPosition({0, -500});
    scene.run(1);
    scene.floor.leaveSpace();
    scene.run(1);
    EXPECT_THAT(scene.events, ElementsAre(SENSING_BEGINS, SENSING_BEGINS));
}

TEST(Space, FiltersAndFluidsLetBodiesThrough) {
    Scene scene(EARTH);
    const Body& filtered = scene.add({.geometry = Circle{10}, .filter = {2, 2}}, {0, -20});
    const Body& fluid = scene.add({.geometry = Circle{10}, .isFluid = true}, {100, -20});
    scene.run(100);
    EXPECT_GT(filtered.position().y, 500);
    EXPECT_GT(fluid.position().y, 500);
    EXPECT_TRUE(scene.events.empty());
}

TEST(Space, HandlerMayAddAndDestroyBodies) {
    Scene scene(EARTH);
    scene.add({Circle{10}}, {0, -20});
    scene.add({Circle{10}}, {100, -20});
    const Connection replace = scene.space.on(COLLISION_BEGINS, GROUND, BALL).addOnce([&](const Contact&) {
        // Both balls land in the same step, so the handler destroys the bodies of its own contact
        // and of the other one while that step is still under way.
        scene.bodies.clear();
        scene.add({Circle{30}}, {0, -100});
    });
    scene.run(200);
    ASSERT_EQ(scene.bodies.size(), 1U);
    EXPECT_NEAR(scene.bodies[0].position().y, -30, 1);
}

TEST(Space, RaysSkipSensorsFilteredShapesAndTheShapeTheyStartIn) {
    Scene scene;
    scene.add({Circle{10}}, {0, -900});
    scene.add({.geometry = Circle{10}, .isSensor = true}, {0, -700});
    Body& other = scene.add({.geometry = Circle{10}, .filter = {2, 2}}, {0, -500});

    EXPECT_EQ(scene.space.rayCast({0, -905}, DOWN)->body, &other);
    // Filter{} passes over the body whose filter is {2, 2}, so this ray goes on to the floor at y
    // = 0, 905 below its start.
    EXPECT_NEAR(scene.space.rayCast({0, -905}, DOWN, Filter{})->distance, 905, 1e-3);
    EXPECT_FALSE(scene.space.rayCast({6000, -905}, DOWN));

    other.setPosition({0, -300});
    // No step is run after the move: the ray already finds the top of the circle at -310, and 905
    // - 310 = 595.
    EXPECT_NEAR(scene.space.rayCast({0, -905}, DOWN)->distance, 595, 1e-3);
}

TEST(Space, JointHoldsUpToItsForceAndOutlastsChangesOfItsBody) {
    // The box has mass 10 under a gravity of 1000, so it pulls with 10,000: a joint of 11,000
    // holds it and one of 9000 slips.
    for (const auto& [force, holds] : {std::pair{11'000.0, true}, std::pair{9000.0, false}}) {
        Scene scene(EARTH);
        Body& weight = scene.add(box(100), {0, -900});
        PivotJoint joint({&scene.space.world(), weight.position()}, {&weight}, force);
        scene.space.add(joint);
        joint.setActive(true);
        weight.setType(BodyType::STATIC);
        scene.run(1);
        weight.setType(BodyType::DYNAMIC);
        scene.run(50);
        EXPECT_EQ(weight.position().y < -899, holds) << force;

        joint.setActive(false);
        scene.run(100);
        EXPECT_NEAR(weight.position().y, -50, 1) << force;
    }
}

TEST(Space, SettledStackKeepsItsContactsAndFallsWhenItsSupportGoes) {
    Scene scene(LAWN);
    const Body& lower = scene.add(box(40), {25, -19.7});
    const Body& upper = scene.add(box(40), {25, -59.4});
    scene.run(200);
    EXPECT_EQ(upper.velocity(), Point{});
    EXPECT_THAT(scene.events, ElementsAre(COLLISION_BEGINS));

    scene.floor.leaveSpace();
    scene.run(25);
    EXPECT_GT(lower.position().y, 50);
    EXPECT_GT(upper.position().y, 10);
}

TEST(Space, SettledBodyGivesWayToAPushOrAHeavyBodyButNotToItsLike) {
    Scene scene(LAWN);
    const Body& hitByItsLike = scene.add(box(20), {-2025, -10});
    const Body& hitByHeavy = scene.add(box(20), {25, -10});
    Body& pushed = scene.add(box(20), {2025, -10});
    scene.run(100);

    scene.add(box(20), {-2065, -10}, {600, 0});
    // This box has a hundred times the area of the one it hits, and so a hundred times its mass.
    scene.add(box(200), {-105, -100}, {600, 0});
    pushed.setVelocity({600, 0});
    scene.run(100);
    EXPECT_NEAR(hitByItsLike.position().x, -2025, 0.1);
    EXPECT_GT(hitByHeavy.position().x, 100);
    EXPECT_GT(pushed.position().x, 2100);
}

TEST(Space, BodiesAndJointsMayOutliveIt) {
    // The body and the joint are declared outside the block, so that the space is destroyed while
    // both are still in it.
    Body body;
    body.addShape(box(10));
    PivotJoint joint({}, {&body}, 1);
    {
        Space space;
        space.add(body);
        space.add(joint);
        joint.setFirst({&space.world()});
        joint.setActive(true);
        space.step(STEP_SECONDS, 4);
    }
    EXPECT_EQ(body.space(), nullptr);
}

TEST(Space, SteadyStepAllocatesNothing) {
    const Material rubber{.elasticity = 1};
    Scene scene(EARTH, rubber);
    scene.add({Circle{10}, rubber}, {25, -50});
    scene.add(box(40), {225, -20});
    // Room is reserved so that recording events does not allocate, and clear keeps that room. The
    // first run lets the space's own buffers reach their size before the counting starts.
    scene.events.reserve(1000);
    scene.run(200);

    scene.events.clear();
    const test::AllocationCounter allocations;
    scene.run(200);
    EXPECT_EQ(allocations.count(), 0U);
    // The ball bounces without loss, so contacts keep beginning and ending during the counted
    // steps; a scene at rest would prove little.
    EXPECT_GT(scene.events.size(), 4U);
}

} // namespace
} // namespace pm::physics
