/*
 * Checks how display objects are placed, owned and drawn. Small trees of boxes, shapes and bitmap
 * views are asked for points and bounds, or drawn into a bitmap whose pixels are compared with
 * values worked out by hand. Filters, fading, tinting and caching are judged through the same
 * drawing, and CountingBox shows when a cached object is painted anew.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/display/BitmapView.hpp"
#include "support/Authoring.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

using namespace display;
using namespace test;

/// A box that counts how often it is painted.
class CountingBox final : public Container {
public:
    mutable int paints = 0;

    CountingBox() { addChild(makeBox("box")); }

    void paint(Canvas& canvas) const override {
        ++paints;
        Container::paint(canvas);
    }
};

TEST(DisplayObject, KeepsItsRotationThroughAScaleOfZero) {
    const auto box = makeBox("box");
    box->setPosition({5, 6});
    box->setRotation(90);
    // A zero scale wipes the rotation out of a matrix, so it has to be remembered apart from it.
    box->setScale(0, 0);
    box->setScale(-2, 1);

    // (1, 1) scales to (-2, 1), turns to (-1, -2) and moves by (5, 6) to (4, 4).
    const Point global = box->localToGlobal({1, 1});
    EXPECT_NEAR(global.x, 4, 1e-9);
    EXPECT_NEAR(global.y, 4, 1e-9);
    EXPECT_EQ(box->scaleX(), -2);
}

TEST(DisplayObject, GivesItsBoundsInTheSpaceOfAnAncestorOrOfAStranger) {
    const auto box = makeBox("box");
    const auto stranger = makeBox("stranger");
    const auto holder = makeStill("holder", {{box, Matrix::translation(3, 4)}});
    const auto root = makeStill("root", {{holder, Matrix::scaling(2, 2)}, {stranger, Matrix::translation(1, 1)}});

    EXPECT_EQ(box->boundsIn(*holder), (Rectangle{3, 4, 10, 10}));
    // In root the box lies at (6, 8) with size 20 by 20, and the stranger's origin at (1, 1) is
    // taken off.
    EXPECT_EQ(box->boundsIn(*stranger), (Rectangle{5, 7, 20, 20}));
    EXPECT_EQ(box->globalToLocal({8, 10}), (Point{1, 1}));
}

TEST(DisplayObject, HasOneParentAndCannotHoldItself) {
    const auto box = makeBox("box");
    const auto first = makeStill("first", {{box}});
    auto second = makeStill("second", {{first}});
    second->addChildAt(box, 0);

    EXPECT_TRUE(first->children().empty());
    EXPECT_EQ(second->children().front(), box);
    // second holds first, so this would close a ring.
    EXPECT_THROW(first->addChild(second), std::invalid_argument);
    // The box outlives its parent here and must not keep pointing at it.
    second.reset();
    EXPECT_EQ(box->parent(), nullptr);
}

TEST(DisplayObject, DrawsChildrenInOrderAndSkipsHiddenAndFlattenedOnes) {
    const auto hidden = makeBox("hidden", {0, 0, 20, 20}, WHITE);
    hidden->setVisible(false);
    const auto view = std::make_shared<BitmapView>(std::make_shared<Bitmap>(5, 10, 0x800000FF));
    const auto root = makeStill("root", {{makeBox("red")},
                                         {makeBox("flat"), Matrix::scaling(0, 1)},
                                         {makeBox("green", {0, 0, 5, 10}, GREEN), Matrix::translation(5, 0)},
                                         {view, Matrix::translation(10, 0)},
                                         {hidden}});

    const Bitmap picture = draw(*root, 20, 20);
    EXPECT_EQ(picture.pixel(4, 0), RED);
    EXPECT_EQ(picture.pixel(5, 0), GREEN);
    EXPECT_EQ(picture.pixel(10, 0), 0x800000FF);
    // The view ends at 10 + 5 = 15; the hidden box would have pushed this to 20.
    EXPECT_EQ(picture.visibleBounds(), (Rectangle{0, 0, 15, 10}));
}

TEST(DisplayObject, IsFadedAndTintedAsOneLayer) {
    const auto pair = makeStill("pair", {{makeBox("under")}, {makeBox("over", {0, 0, 5, 5}, BLUE)}});
    const auto root = makeStill("root", {{pair}});

    pair->setAlpha(0.5);
    // Fading each box by itself would let the red one show through the blue.
    EXPECT_EQ(draw(*root, 12, 12).pixel(0, 0), 0x800000FF);

    pair->setColorTransform({.redMultiplier = 0.2, .greenOffset = 300, .alphaOffset = 50});
    // Red is 255 * 0.2 = 51 or 0x33, green 300 is capped at 255, and full alpha shows that the
    // transform replaced the earlier fade.
    EXPECT_EQ(draw(*root, 12, 12).pixel(9, 9), 0xFF33FF00);
    EXPECT_EQ(draw(*root, 12, 12).pixel(10, 10), 0U);

    const ColorTransform first{.redMultiplier = 0.5, .redOffset = 20};
    const ColorTransform second{.redMultiplier = 0.5, .redOffset = 1};
    // 200 becomes 120 and then 61; the other order would give about 70.
    EXPECT_EQ(first.then(second).apply(0xFFC80000), second.apply(first.apply(0xFFC80000)));
}

TEST(DisplayObject, DrawsLinesAndRoundShapes) {
    Shape shape;
    Graphics& graphics = *shape.graphics();
    graphics.beginFill(RED);
    graphics.drawEllipse({0, 0, 40, 20});
    graphics.beginFill(0);
    graphics.lineStyle(4, BLUE);
    graphics.moveTo({2, 30});
    graphics.lineTo({20, 30});
    graphics.lineStyle(0.01, GREEN);
    graphics.moveTo({30.5, 22});
    graphics.lineTo({30.5, 30});

    const Bitmap picture = draw(shape, 40, 40);
    EXPECT_EQ(shape.bounds(), (Rectangle{0, 0, 40, 32}));
    EXPECT_EQ(picture.pixel(2, 10), RED);
    EXPECT_EQ(picture.pixel(3, 2), 0U);
    EXPECT_EQ(picture.pixel(10, 31), BLUE);
    // A line of 0.01 still colours the pixel column it runs through.
    EXPECT_EQ(picture.pixel(30, 26), GREEN);

    graphics.clear();
    EXPECT_TRUE(shape.bounds().isEmpty());
}

TEST(DisplayObject, GlowLiesBehindTheContentAndScalesWithIt) {
    const auto box = makeBox("box");
    box->setFilters({GlowFilter{.colour = BLUE, .blurX = 8, .blurY = 4}});
    const auto root = makeStill("root", {{box, Matrix::translation(10, 10)}});

    const Bitmap picture = draw(*root, 60, 60, Matrix::scaling(2, 2));
    // Content covers 20 to 40; the blur of 8 by 4 doubles to 16 by 8 and adds half of that on each
    // side, 8 and 4.
    EXPECT_EQ(picture.visibleBounds(), (Rectangle{12, 16, 36, 28}));
    EXPECT_EQ(picture.pixel(20, 20), RED);
    EXPECT_EQ(picture.pixel(19, 30), 0xEF0000FF);
}

TEST(DisplayObject, BlurKeepsTheColourAndReachesInFromOutOfView) {
    const auto box = makeBox("box", {-20, -20, 20, 60});
    box->setFilters({BlurFilter{.blurX = 8, .blurY = 8}});

    const Bitmap picture = draw(*box, 10, 10);
    // The box ends at x = 0. A blur 8 wide around the centre of pixel 0 covers 3.5 of it, and 255
    // * 3.5 / 8 rounds to 112 or 0x70; pixel 3 has 0.5 left, giving 0x10.
    EXPECT_EQ(picture.pixel(0, 0), 0x70FF0000);
    EXPECT_EQ(picture.pixel(3, 9), 0x10FF0000);
    EXPECT_EQ(picture.pixel(4, 0), 0U);
}

TEST(DisplayObject, CachedContentIsPaintedAgainOnlyWhenItOrItsScaleChanges) {
    const auto box = std::make_shared<CountingBox>();
    box->setCacheAsBitmap(true);
    const auto root = makeStill("root", {{box, Matrix::translation(-5, 0)}});
    EXPECT_EQ(draw(*root, 30, 30).visibleBounds(), (Rectangle{0, 0, 5, 10}));

    box->setPosition({7, 8});
    box->setAlpha(0.5);
    // The first drawing showed half of the box, so the cache must hold all of it to serve this one
    // without painting again.
    EXPECT_EQ(draw(*root, 30, 30).visibleBounds(), (Rectangle{7, 8, 10, 10}));
    EXPECT_EQ(box->paints, 1);

    box->children().front()->setPosition({1, 0});
    EXPECT_EQ(draw(*root, 30, 30).visibleBounds(), (Rectangle{8, 8, 10, 10}));
    box->setScale(2, 1);
    // The child's offset of 1 is scaled too: 7 + 2 = 9.
    EXPECT_EQ(draw(*root, 30, 30).visibleBounds(), (Rectangle{9, 8, 20, 10}));
    EXPECT_EQ(box->paints, 3);
}

} // namespace
} // namespace pm
