/*
 * Checks that a course's bitmap, its smoothed picture, its physics body and its surround on screen
 * agree with one another. A course is first generated or made flat, then turned into graphics and
 * a body, and clear releases both. The body tests cast rays down through a physics space and
 * compare the hits with the bitmap. The screen tests run on each renderer and inspect the pixels
 * of a screenshot.
 */
#include "app/game/Terrain.hpp"

#include "app/game/CourseChecks.hpp"
#include "app/game/GamePhysics.hpp"
#include "platform/gpu/Layer.hpp"
#include "support/EachRenderer.hpp"
#include "support/Pictures.hpp"

#include <algorithm>
#include <array>

namespace pm {
namespace {

constexpr Argb GRASS = 0xFF0E872D;
constexpr Argb GRASS_TOP = 0xFF06AA30;
constexpr std::int32_t SEED = 1342178147;

void expectGround(const physics::Body& body) {
    EXPECT_EQ(body.type(), physics::BodyType::STATIC);
    EXPECT_TRUE(body.hasCallbackType(GamePhysics::typeGround));
    for (const physics::Shape& shape : body.shapes()) {
        EXPECT_EQ(shape.filter.collisionGroup, GamePhysics::filterGround.collisionGroup);
        EXPECT_EQ(shape.material.elasticity, GamePhysics::materialGrass.elasticity);
    }
}

// Casts straight down from y = 0, so the distance to the hit is also the surface's y in picture
// pixels.
std::optional<double> surfaceAt(const physics::Space& space, double x) {
    const auto hit = space.rayCast({x, 0}, {0, 1});
    return hit ? std::optional(hit->distance) : std::nullopt;
}

TEST(Terrain, AGeneratedCourseGetsACentredPictureAndABodyInItsPixels) {
    const test::TestHost host;
    Terrain terrain;
    physics::Space space;

    terrain.generate(SEED, true);
    terrain.createGraphicsPhysics();
    space.add(*terrain.body);

    EXPECT_EQ(terrain.graphic->matrix().boundsOf(terrain.graphic->bounds()), Rectangle::centred(1300, 980));
    expectGround(*terrain.body);
    for (int x = 10; x < 1300; x += 20) {
        // A ray that misses counts as 0, which fails wherever the grass starts more than 6 pixels
        // down.
        EXPECT_NEAR(surfaceAt(space, x).value_or(0), checkVLine(terrain.bitmap(), x, GRASS_TOP), 6) << x;
    }
}

TEST(Terrain, TheFlatCourseIsOneWideBlock) {
    const test::TestHost host;
    Terrain terrain;
    physics::Space space;

    terrain.flatLevel(780);
    terrain.createGraphicsPhysicsFlat(780);
    space.add(*terrain.body);

    expectGround(*terrain.body);
    EXPECT_EQ(terrain.body->shapes().size(), 1);
    EXPECT_NEAR(surfaceAt(space, 1).value_or(0), 780, 0.01);
    EXPECT_NEAR(surfaceAt(space, 1999).value_or(0), 780, 0.01);
    // The block is 2000 wide and starts at 0, so a ray at 2001 finds nothing.
    EXPECT_FALSE(surfaceAt(space, 2001));
    // The flat course has no edge to soften, so both pictures must be the same.
    EXPECT_TRUE(test::samePicture(terrain.picture(), terrain.bitmap()));
}

TEST(Terrain, ClearReleasesTheTextureAndTheBodyAndIsHarmlessWithoutThem) {
    const test::TestHost host;
    // The count covers the whole process, so the test compares against its value at the start.
    const std::size_t texturesBefore = gpu::Texture::liveCount();
    Terrain terrain;
    physics::Space space;
    // Clearing a terrain that has neither texture nor body yet must do nothing.
    terrain.clear();
    terrain.flatLevel(780);
    terrain.createGraphicsPhysicsFlat(780);
    space.add(*terrain.body);
    ASSERT_EQ(gpu::Texture::liveCount(), texturesBefore + 1);

    terrain.clear();
    terrain.clear();

    EXPECT_EQ(gpu::Texture::liveCount(), texturesBefore);
    // Clearing also takes the body out of its space. The body itself remains and can be asked for
    // its shapes.
    EXPECT_TRUE(space.bodies().empty());
    EXPECT_TRUE(terrain.body->shapes().empty());
}

TEST(Terrain, ThePictureSoftensBothEdgesOfTheBandAndNothingElse) {
    const test::TestHost host;
    Terrain terrain;
    terrain.generate(SEED, true);
    const Bitmap& course = terrain.bitmap();

    const Bitmap picture = terrain.picture();

    // Distance at which neighbours are compared. The loops stay this far from the border so that
    // the four lookups remain inside the bitmap.
    constexpr int NEAR = 3;
    int softOutline = 0;
    int softBand = 0;
    for (int y = NEAR; y < course.height() - NEAR; ++y) {
        for (int x = NEAR; x < course.width() - NEAR; ++x) {
            const Argb hard = course.pixel(x, y);
            const Argb soft = picture.pixel(x, y);
            if (soft != hard) {
                const std::array around = {course.pixel(x - NEAR, y), course.pixel(x + NEAR, y),
                                           course.pixel(x, y - NEAR), course.pixel(x, y + NEAR)};
                // If all four neighbours have the pixel's own colour, it is away from any edge and
                // should not have changed.
                ASSERT_LT(std::ranges::count(around, hard), 4) << x << ", " << y;
                // A changed pixel that is still opaque lies between two grass colours; one that is
                // partly transparent lies on the outline against the sky.
                ++(soft >> 24 == 0xFF ? softBand : softOutline);
            }
        }
    }
    // Without these counts a picture with no softening at all would pass.
    EXPECT_GT(softOutline, 1000);
    EXPECT_GT(softBand, 1000);
}

/// Shows the terrain in the middle of the window.
class TerrainOnScreen : public testing::Test, public test::OnEachRenderer {
protected:
    TerrainOnScreen() {
        layer.start();
        host.runFrames();
    }

    Bitmap show(std::int32_t seed, double scale) {
        // Releases the previous course, since one terrain serves all the seeds of a test.
        terrain.clear();
        terrain.generate(seed, true);
        terrain.createGraphicsPhysics();
        root->removeChildren();
        root->addChild(terrain.graphic);
        root->addChild(terrain.surround);
        root->setPosition({SIDE / 2.0, SIDE / 2.0});
        root->scaleX = root->scaleY = scale;
        return host.screenshot();
    }

    static constexpr int SIDE = 700;

    // Declared before the layer, which is built on this host's stage.
    test::TestHost host{drawn({.width = SIDE, .height = SIDE})};
    gpu::SpritePtr root = std::make_shared<gpu::Sprite>();
    gpu::Layer layer{host.stage(), root};
    Terrain terrain;
};

INSTANTIATE_TEST_SUITE_P(Renderers, TerrainOnScreen, test::EACH_RENDERER, test::nameOfRenderer);

TEST_P(TerrainOnScreen, TheSurroundLeavesNoSeamOrTunnelAndCostsNoDrawCall) {
    // The second course has a pocket in its last row, the third one in its first column.
    for (const auto& [seed, scale] : {std::pair{SEED, 0.05}, {2047135671, 0.5}, {1610170368, 0.4873}}) {
        const Bitmap screen = show(seed, scale);
        // Pixels between the window's edge and the picture, whose half width is 650: at scale 0.5
        // that is 350 - 325 = 25.
        const int margin = static_cast<int>(SIDE / 2.0 - 650 * scale);
        // The picture's half height is 490, so at scale 0.5 the check starts at row 591, a few
        // rows above the picture's bottom at 595.
        const int floor = static_cast<int>(SIDE / 2.0 + 480 * scale) + 1;

        // Beside the picture every column is like the window's outermost: sky, then grass without a gap.
        for (const auto& [edge, inwards] : {std::pair{0, 1}, {SIDE - 1, -1}}) {
            const int top = checkVLine(screen, edge, GRASS);
            ASSERT_GT(top, SIDE / 4) << seed;
            // Goes two columns past the margin, so the seam between surround and picture is
            // included.
            for (int i = 0; i < margin + 2; ++i) {
                // Skips the first two rows of grass, where the edge may be blended.
                for (int y = top + 2; y < SIDE; ++y) {
                    ASSERT_EQ(screen.pixel(edge + i * inwards, y), GRASS) << seed << " at " << i << ", " << y;
                }
            }
            EXPECT_EQ(checkVLine(screen, edge + (margin - 1) * inwards, GRASS), top) << seed;
        }
        for (int y = floor; y < SIDE; ++y) {
            ASSERT_EQ(std::ranges::count(screen.row(y), GRASS), SIDE) << seed << " in row " << y;
        }
        // Picture and surround have to go out together in a single draw call.
        EXPECT_EQ(host.draw(), 1);
    }
}

} // namespace
} // namespace pm
