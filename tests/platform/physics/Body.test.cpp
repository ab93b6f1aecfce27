/*
 * Checks a body's mass, centre of mass, position and velocity, and the input that it refuses with
 * an Error, mostly without a space around it.
 */
#include "platform/physics/Body.hpp"

#include "platform/physics/Error.hpp"
#include "platform/physics/Space.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace pm::physics {
namespace {

TEST(Body, MassAndItsCentreFollowTheShapes) {
    Body body;
    EXPECT_EQ(body.localCentreOfMass(), Point{});

    body.addShape({.geometry = Polygon::rectangle({0, 0, 100, 10})});
    body.addShape({.geometry = Polygon::rectangle({0, 40, 100, 10}), .material = {.density = 3}});
    body.translateShapes({-50, 5});
    body.scaleShapes(2);
    // Scaling makes both rectangles 200 by 20, an area of 4000 each, with densities 1 and 3. Mass
    // is area times density over 1000: 4 + 12 = 16. The centres end up at y = 20 and y = 100, and
    // (20 * 1 + 100 * 3) / 4 = 80.
    EXPECT_DOUBLE_EQ(body.mass(), 16);
    EXPECT_NEAR(body.localCentreOfMass().x, 0, 1e-9);
    EXPECT_NEAR(body.localCentreOfMass().y, 80, 1e-9);

    body.applyImpulse({32, -16});
    EXPECT_EQ(body.velocity(), (Point{2, -1}));
}

TEST(Body, OriginStaysPutWhateverTheCentreOfMass) {
    Space space;
    Body body;
    body.addShape({.geometry = Circle{10, {100, 0}}});
    body.setPosition({5, 7});
    space.add(body);
    // The centre of mass lies 100 units from the origin, so turning the body about that centre
    // would carry the origin away.
    body.setRotation(1);
    body.setType(BodyType::STATIC);
    body.setType(BodyType::DYNAMIC);
    space.step(1, 4);

    EXPECT_NEAR(body.position().x, 5, 1e-9);
    EXPECT_NEAR(body.position().y, 7, 1e-9);
    EXPECT_EQ(body.rotation(), 1);
}

TEST(Body, StaticBodyLosesAndRefusesVelocity) {
    Body body;
    body.setVelocity({1, 2});
    body.setAngularVelocity(3);
    body.setType(BodyType::STATIC);
    body.setVelocity({4, 5});
    EXPECT_EQ(body.velocity(), Point{});
    EXPECT_EQ(body.angularVelocity(), 0);
}

TEST(Body, RefusesWhatTheEngineWouldAbortOn) {
    Body body;
    EXPECT_THROW(body.setPosition({NAN, 0}), Error);
    EXPECT_THROW(body.setRotation(INFINITY), Error);
    EXPECT_THROW(body.setVelocity({0, NAN}), Error);
    EXPECT_THROW(body.scaleShapes(0), Error);
    EXPECT_THROW(body.addShape({.geometry = Circle{0}}), Error);
    EXPECT_THROW(body.addShape({.geometry = Polygon{}}), Error);
    // Three points on one line enclose no area.
    EXPECT_THROW(body.addShape({.geometry = Polygon{{{0, 0}, {1, 1}, {2, 2}}}}), Error);
}

} // namespace
} // namespace pm::physics
