/*
 * Traces bitmaps into physics bodies and checks the result by its mass, by rays and by simulating
 * it. Pictures are drawn as solid rectangles on a clear bitmap, wrapped in an iso and handed to
 * IsoBody::run(). Tracing cuts corners, so areas and positions are compared with a tolerance. An
 * offset in the options keeps the shapes in known coordinates; without one the body is centred on
 * its mass.
 */
#include "framework/physics/utils/IsoBody.hpp"

#include "framework/physics/utils/BitmapDataIso.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/Space.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace pm {
namespace {

constexpr Argb SOLID = 0xFF00FF00;

// The default offset of (0, 0) leaves the shapes at the bitmap's own coordinates, which tests that
// compare positions rely on. The iso ends with this call, so the body must not refer to it.
std::unique_ptr<physics::Body> trace(const Bitmap& bitmap, const IsoBodyOptions& options = {.offset = Point{}}) {
    const BitmapDataIso iso(bitmap);
    return IsoBody::run(iso, iso.bounds, options);
}

Bitmap pictureOf(std::initializer_list<Rectangle> solids) {
    Bitmap bitmap(300, 200);
    for (const Rectangle& solid : solids) {
        bitmap.fillRect(solid, SOLID);
    }
    return bitmap;
}

// Mass is a thousandth of the area at the default material's density, so this does not serve for
// bodies of another material.
double areaOf(const physics::Body& body) {
    return body.mass() * 1000;
}

TEST(IsoBody, CentresTheMassAndTellsTheShift) {
    // The empty options carry no offset, so the body is centred. The rectangle's middle is (43 +
    // 100, 61 + 50) = (143, 111), and the stored offset is the way back from there.
    const auto body = trace(pictureOf({{43, 61, 200, 100}}), {});
    EXPECT_NEAR(body->localCentreOfMass().x, 0, 1e-9);
    EXPECT_NEAR(body->localCentreOfMass().y, 0, 1e-9);
    EXPECT_NEAR(body->userData.at("graphicOffset").x, -143, 1.5);
    EXPECT_NEAR(body->userData.at("graphicOffset").y, -111, 1.5);
    EXPECT_EQ(body->type(), physics::BodyType::DYNAMIC);
}

// A given offset is added as it is and turns the centring off: the picture's middle (150, 100)
// ends up at (1150, 50).
TEST(IsoBody, ShapesTakeTheOptions) {
    const auto steel = physics::Material::steel();
    const auto body = trace(pictureOf({{0, 0, 300, 200}}),
                            {.material = steel, .sensor = true, .fluid = true, .offset = Point{1000, -50}});
    EXPECT_EQ(body->userData.at("graphicOffset"), (Point{1000, -50}));
    EXPECT_NEAR(body->localCentreOfMass().x, 1150, 1);
    EXPECT_NEAR(body->localCentreOfMass().y, 50, 1);
    for (const physics::Shape& shape : body->shapes()) {
        EXPECT_TRUE(shape.material == steel && shape.isSensor && shape.isFluid);
    }
}

TEST(IsoBody, CoversEveryKindOfRegionOnce) {
    struct Case {
        const char* name;
        Bitmap picture;
        double area;
    };
    // Areas count overlapping pixels once: the cup has two walls of 12,000 and 180 * 60 = 10,800
    // of floor between them. The closed frame counts as 60,000 because the tracing follows only
    // the outline and fills the hole.
    const std::vector<Case> cases{
        {"nothing", pictureOf({}), 0},
        {"a speck", pictureOf({{80, 80, 1, 1}}), 0},
        {"everything", pictureOf({{0, 0, 300, 200}}), 60'000},
        {"two islands", pictureOf({{10, 10, 100, 100}, {170, 50, 100, 120}}), 22'000},
        {"a cup", pictureOf({{0, 0, 60, 200}, {240, 0, 60, 200}, {0, 140, 300, 60}}), 34'800},
        {"a frame, filled", pictureOf({{0, 0, 60, 200}, {240, 0, 60, 200}, {0, 140, 300, 60}, {0, 0, 300, 60}}),
         60'000},
    };
    for (const Case& c : cases) {
        // The fixed 2 gives the cases with no area a margin, as 4 % of 0 is 0.
        EXPECT_NEAR(areaOf(*trace(c.picture)), c.area, c.area * 0.04 + 2) << c.name;
    }
}

TEST(IsoBody, FollowsAWavySurfaceMuchCloserThanACell) {
    // The wave stays between 40 and 160, so there is clear space above it and solid ground below
    // it in each column.
    const auto surface = [](int x) { return std::round(100 + 60 * std::sin(x / 60.0)); };
    Bitmap picture(300, 200);
    for (int x = 0; x < picture.width(); ++x) {
        picture.fillRect({static_cast<double>(x), surface(x), 1, 200}, SOLID);
    }
    const auto body = trace(picture);
    physics::Space space;
    space.add(*body);

    // The last cell holds the picture's corner, which any tracing cuts off.
    for (int x = 0; x < 296; ++x) {
        // The ray starts at the top edge over the middle of a column and points straight down, so
        // its distance is the height at which the traced surface lies.
        const auto hit = space.rayCast({x + 0.5, 0}, {0, 1});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->distance, surface(x), 3) << x;
    }
}

// Specks, slivers and outlines that cross themselves once they are simplified: the engine aborts on bad geometry.
TEST(IsoBody, NoiseGivesShapesThatCanBeSimulated) {
    // The fixed seed gives the same 300 pictures in each run, so a failing round can be repeated.
    // The order of the draws matters too: density, pixels, then simplification.
    const Random::Source random = Random::seeded(1);
    for (int round = 0; round < 300; ++round) {
        Bitmap picture(120, 120);
        const double density = random();
        for (Argb& pixel : picture.pixels()) {
            pixel = random() < density ? SOLID : 0;
        }
        const auto body = trace(picture, {.simplification = 6 * random()});
        physics::Space space;
        // The space works on the body without taking it over, so the body is declared first and is
        // destroyed last.
        space.add(*body);
        space.step(0.02, 4);
        // Crossing outlines may cover some ground twice, so the limit is twice the picture and not
        // its exact area.
        EXPECT_LT(areaOf(*body), 2 * 120 * 120) << round;
    }
}

} // namespace
} // namespace pm
