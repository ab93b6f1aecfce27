/*
 * Checks the chunks of turf that hard bounces throw up, from a single throw to the bodies in the
 * world and their quads on screen. A constant random source makes a throw predictable. Chunks are
 * counted as the change in the number of bodies in the physics space.
 */
#include "app/game/WorldBodies.hpp"
#include "platform/core/Random.hpp"
#include "support/game/GameTest.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace pm {
namespace {

struct TurfTest : test::GameTest {
    TurfTest() { startAtTitle(); }

    /// Every draw of the random source gives `u`.
    static void drawAlways(double u) {
        Random::setSource([u] { return u; });
    }

    [[nodiscard]] std::size_t bodyCount() const { return screen().physics->space.bodies().size(); }
};

struct Throw {
    double u;
    double angle;
    double power;
    double radius;    ///< Physics units.
    double speed;     ///< Physics units a second.
    double direction; ///< Clockwise from straight up.
    Point offset;     ///< Design units from where it is thrown.
};

// Throws one chunk with the random source fixed and compares its size, speed, direction and place
// with the expected ones.
void expectThrow(const Throw& c) {
    constexpr Point origin{100, 200};
    SCOPED_TRACE(testing::Message() << "u " << c.u << ", angle " << c.angle);
    TurfTest::drawAlways(c.u);
    const auto [body, radius] = WorldBodies::throwTurfChunk(origin, c.angle, c.power);
    EXPECT_NEAR(radius, c.radius, 1e-4);
    // The direction is clockwise from straight up and y grows downwards, so x takes the sine and y
    // the negated cosine.
    EXPECT_NEAR(body->velocity().x, c.speed * std::sin(c.direction), 0.01);
    EXPECT_NEAR(body->velocity().y, -c.speed * std::cos(c.direction), 0.01);
    EXPECT_NEAR(body->position().x, (origin.x + c.offset.x) * 10, 1e-3);
    EXPECT_NEAR(body->position().y, (origin.y + c.offset.y) * 10, 1e-3);
}

TEST_F(TurfTest, ChunksFlyAroundTheAimAtTheirPower) {
    constexpr double pi = std::numbers::pi;
    // The rows fit these rules: radius 2 + 3u, speed 1000 * power * (1 + 2u), direction angle + u
    // - 0.5, offset (10u - 5, -10u). For u = 0 and power 0.6 that gives 2, 600, -0.5 and (-5, 0).
    const Throw throws[] = {
        {0.5, 0, 1, 3.5, 2000, 0, {0, -5}},
        {0.5, pi / 2, 0.6, 3.5, 1200, pi / 2, {0, -5}},
        {0, 0, 0.6, 2, 600, -0.5, {-5, 0}},
        {0.999999, 0, 0.6, 5, 1800, 0.5, {5, -10}},
    };
    for (const Throw& c : throws) {
        expectThrow(c);
    }
}

TEST_F(TurfTest, HardBouncesThrowAChunkForEachTenthOfTheirPower) {
    Turf& turf = *screen().turf;
    const std::size_t before = bodyCount();
    turf.add(0, 0, 0, 0, *screen().physics);
    EXPECT_EQ(bodyCount(), before);

    const struct {
        double power;
        std::size_t chunks;
    } bounces[] = {{0.3, 0}, {0.35, 3}, {1, 10}};
    // A power of 0.3 still throws nothing, while 0.35 throws 3, its whole tenths.
    for (const auto& bounce : bounces) {
        SCOPED_TRACE(bounce.power);
        // Removes the last bounce's chunks, so the count starts from the same number of bodies
        // again.
        turf.clear();
        // Goes through the signal, so the link from bounce to turf is tested as well.
        screen().physics->onBallBounce.dispatch(bounce.power, 0, 250);
        EXPECT_EQ(bodyCount(), before + bounce.chunks);
    }
}

TEST_F(TurfTest, PicturesAreTenTimesTheBodiesAndNeverTurn) {
    Turf& turf = *screen().turf;
    turf.clear();
    drawAlways(0.5);
    turf.add(1, 100, 200, 0, *screen().physics);
    // The chunk just added is the last body in the space.
    physics::Body& chunk = *screen().physics->space.bodies().back();
    chunk.setPosition({1230, 2340});
    // The body is turned, yet the quad's corners below must stay level and upright.
    chunk.setRotation(0.7);

    turf.update();
    ASSERT_EQ(turf.graphic->numQuads(), 1U);
    const std::array<Point, 4> corners = turf.graphic->quadCorners(0);
    EXPECT_DOUBLE_EQ(corners[0].y, corners[1].y) << "unturned";
    EXPECT_DOUBLE_EQ(corners[0].x, corners[2].x) << "unturned";

    // The clod's picture is trimmed a little at its sides.
    const Rectangle picture = turf.graphic->bounds();
    // Twice the radius of 3.5. The centre is the body's position divided by ten.
    EXPECT_NEAR(picture.width, 7, 0.5) << "a body of radius 3.5";
    EXPECT_NEAR(picture.height, 7, 0.5);
    EXPECT_NEAR(picture.x + picture.width / 2, 123, 0.25);
    EXPECT_NEAR(picture.y + picture.height / 2, 234, 0.25);

    const std::size_t withChunk = bodyCount();
    turf.clear();
    // The quads are counted after another update, which rebuilds the picture from the chunks that
    // are left.
    turf.update();
    EXPECT_EQ(turf.graphic->numQuads(), 0U);
    EXPECT_EQ(bodyCount(), withChunk - 1);
}

} // namespace
} // namespace pm
