/*
 * Renders one small clip and checks where its quads land, in which order, and when the batch is
 * filled again. The hand's picture is 10 wide and its corner lies at (5 - 1, 5 - 2) = (4, 3)
 * inside the arm; the arm doubles that and adds 100, which gives 108,6 to 128,26. The head shows
 * the second picture, 20 wide, at the origin. Tests change the player or its states and call
 * rendered() again, which reads the batch as the last fill left it.
 */
#include "framework/flan/player/FlAnPlayer.hpp"
#include "support/ClipBuilder.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace pm {
namespace {

/// "arm" lies at (100, 0), twice its size, and holds "arm.hand" at (5, 5) with the pivot (1, 2). Above it is "head".
class FlAnPlayerRenderTest : public testing::Test {
protected:
    FlAnPlayerRenderTest() { player.setTestImages(test::squarePictures(2)); }

    static FlAnClipPtr makeClip() {
        test::ClipBuilder build;
        FlAnLayer hand = build.image("arm.hand", 0, Matrix::translation(5, 5));
        hand.pivotX = 1;
        hand.pivotY = 2;
        const FlAnLayer arm = build.timeline("arm", {{hand}}, {2, 0, 0, 2, 100, 0});
        // With two pictures in the list, index 2 is past its end and -1 names none, so these two
        // images give no quad, yet both count in maxImages.
        FlAnClipPtr clip =
            build.clip({{arm, build.image("head", 1), build.image("instance1", 2), build.image("instance2", -1)}});
        // Rendering ignores the root's own matrix; if it were used, the quads would be off by 999.
        clip->root.matrix = Matrix::translation(999, 999);
        return clip;
    }

    /// Each quad as "left,top-right,bottom".
    std::string rendered(const Matrix& base = {}) {
        player.render(base);
        std::ostringstream text;
        for (std::size_t quad = 0; quad < player.graphic->numQuads(); ++quad) {
            const auto corners = player.graphic->quadCorners(quad);
            text << (quad > 0 ? " " : "") << corners[0].x << ',' << corners[0].y << '-' << corners[3].x << ','
                 << corners[3].y;
        }
        return text.str();
    }

    FlAnPlayer player{makeClip()};
};

TEST_F(FlAnPlayerRenderTest, DrawsBackToFrontThroughTheBaseAndSkipsImagesThatTheListLacks) {
    EXPECT_EQ(rendered(Matrix::translation(0, 1000)), "108,1006-128,1026 0,1000-20,1020");
    EXPECT_EQ(*player.getStateMatrix("arm.hand"), (Matrix{2, 0, 0, 2, 110, 1010}));
    EXPECT_EQ(player.maxImages, 4);
    EXPECT_FALSE(player.graphic->touchable);
}

// The arm's 10 is doubled by its own placement, so the hand moves from 108 to 128. The hand's 10
// is added after that scale, from 6 to 16.
TEST_F(FlAnPlayerRenderTest, TimelinesTransformActsBeforeItsPlacementAndAnImagesAfter) {
    player.setTransform(Matrix::translation(10, 0), "arm");
    EXPECT_EQ(rendered(), "128,6-148,26 0,0-20,20");
    player.setTransform(Matrix::translation(0, 10), "arm.hand");
    EXPECT_EQ(rendered(), "128,16-148,36 0,0-20,20");
    // The pointer leads to the transform in use, so a write through it shows without another
    // setTransform.
    player.getTransform("arm.hand")->ty = 20;
    EXPECT_EQ(rendered(), "128,26-148,46 0,0-20,20");
}

TEST_F(FlAnPlayerRenderTest, OverridePositionFollowsTheCallersPoint) {
    const auto point = std::make_shared<Point>(Point{300, 400});
    player.setOverridePosition(point, "arm");
    EXPECT_EQ(rendered(), "308,406-328,426 0,0-20,20");
    // Only the drawing is moved: the state matrix keeps the arm's own 100.
    EXPECT_EQ(player.getStateMatrix("arm")->tx, 100);

    player.setOverridePosition(nullptr, "arm");
    player.setOverridePosition(point, "arm.hand");
    // The player shares the point, so a move after the call still counts. The pivot (1, 2) is
    // doubled to (2, 4), hence the corner at 500 - 2 and 400 - 4.
    point->x = 500;
    EXPECT_EQ(rendered(), "498,396-518,416 0,0-20,20") << "the pivot lands on the point";
    EXPECT_EQ(player.getOverridePosition("arm.hand"), point);
}

TEST_F(FlAnPlayerRenderTest, QuadScaleActsAboutTheFirstPixelOnceItIsTurnedOn) {
    // The modifiers below are written to the state without going through the player, which could
    // otherwise reuse the batch.
    player.onlyRenderWhenDirty = false;
    FlAnPlayerImageState& hand = *player.getImageState("arm.hand");
    hand.quadScaleX = 3;
    EXPECT_EQ(rendered(), "108,6-128,26 0,0-20,20");
    hand.quadMod = true;
    EXPECT_EQ(rendered(), "108,6-168,26 0,0-20,20");
    // A scale of 0 leaves the width at 20 instead of making the quad vanish.
    hand.quadScaleX = 0;
    hand.quadScaleY = 0.5;
    EXPECT_EQ(rendered(), "108,6-128,16 0,0-20,20");
}

// The number after a path is the count of quads at the time of the call: a part's interrupt
// follows its own quads, and the root's comes last. A hidden arm silences itself and the hand,
// while the hidden head is still called.
TEST_F(FlAnPlayerRenderTest, InterruptFollowsItsPartUnlessATimelineIsHidden) {
    std::string calls;
    for (const std::string path : {"arm.hand", "arm", "head", "", "nobody"}) {
        player.setDrawInterrupt([&, path] { calls += path + std::to_string(player.graphic->numQuads()) + " "; }, path);
    }
    player.render();
    EXPECT_EQ(std::exchange(calls, ""), "arm.hand1 arm1 head2 2 ");

    player.setVisible(false, "arm");
    player.setVisible(false, "head");
    player.setDrawInterrupt(nullptr);
    player.render();
    EXPECT_EQ(calls, "head0 ");
}

TEST_F(FlAnPlayerRenderTest, BatchIsRefilledOnlyAfterAChangeSinceTheLastUpdate) {
    int fills = 0;
    // Without a path the interrupt belongs to the root, which is called once in a fill, so the
    // count tells a refill from a reused batch.
    player.setDrawInterrupt([&] { ++fills; });
    const auto refills = [&] {
        player.render();
        return std::exchange(fills, 0) == 1;
    };
    EXPECT_TRUE(refills());
    EXPECT_FALSE(refills());

    player.gotoAndStop(1, "arm", true);
    EXPECT_TRUE(refills());
    EXPECT_TRUE(refills()) << "only an update clears the mark";
    player.update(100);
    EXPECT_FALSE(refills());

    player.setTestImages(test::squarePictures(1));
    EXPECT_TRUE(refills());
    player.onlyRenderWhenDirty = false;
    EXPECT_TRUE(refills());

    // An unknown list prevents the fill even with onlyRenderWhenDirty off, and the quad of the
    // last fill stays.
    player.setImageList("unknown", "i");
    EXPECT_FALSE(refills());
    EXPECT_EQ(player.graphic->numQuads(), 1);
}

} // namespace
} // namespace pm
