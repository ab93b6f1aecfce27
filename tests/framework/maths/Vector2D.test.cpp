/*
 * Exercises the vector's angles, arithmetic, rounding, pool and conversions between display
 * objects. Arithmetic leaves its operands alone and hands out a pooled vector, whereas setting and
 * rounding change the vector itself. The y axis points down, as on the screen, so up is (0, -1),
 * and this decides which way a turn looks. The pool is static and shared by the tests, which
 * matters where its size is checked.
 */
#include "framework/maths/Vector2D.hpp"

#include "platform/display/Container.hpp"
#include "platform/display/Shape.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace pm {
namespace {

using std::numbers::pi;

TEST(Vector2D, AnglesStartUpwardsAndGrowClockwise) {
    EXPECT_DOUBLE_EQ(Vector2D::UP.angle(), 0);
    EXPECT_DOUBLE_EQ(Vector2D::RIGHT.angle(), pi / 2);
    EXPECT_DOUBLE_EQ(Vector2D::DOWN.angle(), pi);
    EXPECT_DOUBLE_EQ(Vector2D::LEFT.angle(), -pi / 2);
    // This is the direction of the line from one point to the other, not the angle between two
    // vectors: from (0, -1) to (1, 0) it runs by (1, 1), down and to the right.
    EXPECT_DOUBLE_EQ(Vector2D::UP.angleTo(Vector2D::RIGHT), 3 * pi / 4);

    Vector2D vector;
    vector.setFromAngle(pi / 2, 3);
    EXPECT_TRUE(vector.equals({3, 0}, 1e-12));
    EXPECT_TRUE(Vector2D::newFromAngle(pi / 2, 3)->equals({3, 0}, 1e-12));
}

TEST(Vector2D, ArithmeticGivesTheRightVector) {
    const Vector2D v{3, -4};
    // The vector (3, -4) has length 5, which keeps the results short: the unit vector is (0.6,
    // -0.8), and inverseSquare divides that by 25. rotate() turns counter-clockwise on the screen,
    // from up to left, whereas rotateAbout() turns clockwise: the offset (0, -4) from the pivot
    // becomes (4, 0), hence (7, 0).
    const struct {
        const char* name;
        Vector2D::Pooled result;
        Vector2D expected;
    } cases[] = {
        {"add", v.add({1, 2}), {4, -2}},
        {"subtract", v.subtract({1, 2}), {2, -6}},
        {"multiply", v.multiply(2), {6, -8}},
        {"divide", v.divide(2), {1.5, -2}},
        {"multiplyVector", v.multiplyVector({2, 3}), {6, -12}},
        {"rotate", Vector2D::UP.rotate(pi / 2), Vector2D::LEFT},
        {"rotate fast", Vector2D::UP.rotate(pi / 2, true), Vector2D::LEFT},
        {"rotateAbout", v.rotateAbout(pi / 2, {3, 0}), {7, 0}},
        {"normalised", v.normalised(10), {6, -8}},
        {"atLeast, short", v.atLeast(10), {6, -8}},
        {"atLeast, long", v.atLeast(1), v},
        {"upTo, long", v.upTo(1), {0.6, -0.8}},
        {"upTo, short", v.upTo(10), v},
        {"clamp at the minimum", v.clamp(5, 6), v},
        {"clamp above", v.clamp(0, 1), {0.6, -0.8}},
        {"clamp, minimum wins", v.clamp(10, 1), {6, -8}},
        {"normal", Vector2D::UP.normal(), Vector2D::RIGHT},
        {"normal, counter-clockwise", Vector2D::UP.normal(false), Vector2D::LEFT},
        {"reflect", v.reflect(Vector2D::DOWN), {3, 4}},
        {"inverseSquare", v.inverseSquare(), {0.024, -0.032}},
        {"interpolate", Vector2D::interpolate(v, {7, 0}, 0.25), {4, -3}},
    };
    for (const auto& c : cases) {
        // The tolerance leaves room for the fast rotation, which is not exact.
        EXPECT_TRUE(c.result->equals(c.expected, 1e-6)) << c.name << " gave " << c.result->toString();
    }
    // The origin has no direction; its length of 0 makes the division give NaN, so callers have to
    // rule it out.
    EXPECT_TRUE(std::isnan(Vector2D::ORIGIN.normalised()->x));
}

// fillPool() tops the pool up to a size, so 3 after 8 adds nothing. The second argument of
// addToPool() is a limit: 8 + 5 stops at 10, and a limit of 4 adds none and removes none. Five
// more make 15, and the clone takes one.
TEST(Vector2D, PoolHandsOutWhatWasGivenBackLast) {
    Vector2D::fillPool(8);
    Vector2D::fillPool(3);
    Vector2D::addToPool(5, 10);
    Vector2D::addToPool(5, 4);
    EXPECT_EQ(Vector2D::poolSize(), 10U);
    Vector2D::addToPool(5);

    Vector2D::Pooled taken = Vector2D::UP.clone();
    const Vector2D* address = taken.get();
    EXPECT_EQ(Vector2D::poolSize(), 14U);
    Vector2D::returnToPool(std::move(taken));
    EXPECT_EQ(Vector2D::DOWN.multiply(2).get(), address);
}

TEST(Vector2D, NearestPrefersTheEarlierOfEquals) {
    const std::array<Vector2D, 3> others{{{5, 5}, {0, 2}, {2, 0}}};
    // The points (0, 2) and (2, 0) are equally far away. The result points into the caller's own
    // array, so it lives no longer than that.
    EXPECT_EQ(Vector2D::nearest(Vector2D::ORIGIN, others), &others[1]);
    EXPECT_EQ(Vector2D::nearest(Vector2D::ORIGIN, {}), nullptr);
}

TEST(Vector2D, RoundsHalvesUpAndLeavesNoResidue) {
    Vector2D halves{-2.5, 2.5};
    halves.roundToNearest(1);
    // A half goes towards positive infinity, so -2.5 becomes -2 and not -3.
    EXPECT_EQ(halves.toString(), "V2D[-2, 3]");

    Vector2D sums{0.1 + 0.2, -4.504};
    sums.roundToPlaces();
    EXPECT_EQ(sums.toString(), "V2D[0.3, -4.5]");
}

TEST(Vector2D, MovesBetweenDisplayObjects) {
    const auto root = std::make_shared<display::Container>();
    const auto scaled = std::make_shared<display::Shape>();
    root->addChild(scaled);
    scaled->setScale(2, 2);
    Vector2D{10, 20}.setToDO(*scaled);

    // The child's point (1, 1) is doubled and moved by (10, 20).
    EXPECT_TRUE(Vector2D({1, 1}).switchDO(*scaled, *root)->equalsNum(12, 22));
    Vector2D{5, 5}.mark(*root);
    Vector2D{5, 5}.mark(*scaled);
    // The mark on the shape lies at (5, 5) in its own coordinates, which the root sees at 5 * 2 +
    // 10 and 5 * 2 + 20.
    EXPECT_TRUE(Vector2D::newFromTrueCenter(*scaled, *root).equals({20, 30}, 0.01));
}

} // namespace
} // namespace pm
