/*
 * Builds small clips from the authoring helpers, moves them by goto or by advancing frames, and
 * checks which children they then hold and where each playhead stands. Children are shared
 * pointers that can pass from one parent to another, so several tests look at what a frame change
 * does to a child held elsewhere.
 */
#include "platform/display/TimelineClip.hpp"

#include "support/Authoring.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(TimelineClip, GoesToFramesAndLabels) {
    const auto box = makeBox("box");
    const auto clip = makeSlider("clip", 3, box);

    // Frames are clamped: 99 lands on the last, 3, where the slider has its box at x 3, and -1
    // lands on 1.
    clip->gotoAndStop(99);
    EXPECT_EQ(box->position().x, 3);
    EXPECT_TRUE(clip->gotoAndStop("f2"));
    EXPECT_FALSE(clip->gotoAndStop("nowhere"));
    EXPECT_EQ(clip->currentFrameLabel(), "f2");
    clip->gotoAndStop(-1);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(TimelineClip, SwapsItsOwnChildrenBelowThoseAddedByHand) {
    const auto first = makeBox("first");
    const auto second = makeBox("second");
    const auto byHand = makeBox("byHand");
    const auto clip = makeClip("clip", {{{first}}, {{second}}});
    clip->addChild(byHand);

    clip->gotoAndStop(2);
    EXPECT_THAT(clip->children(), ElementsAre(second, byHand));
    EXPECT_EQ(first->parent(), nullptr);

    const auto borrower = makeStill("borrower", {{second}});
    // The clip is on frame 2 already, but going there again must still leave second in place,
    // though another clip was built with it meanwhile.
    clip->gotoAndStop(2);
    EXPECT_THAT(clip->children(), ElementsAre(second, byHand));
}

TEST(TimelineClip, PlayingClipsLoopAlsoInsideStoppedOnes) {
    const auto inner = makeSlider("inner", 3, makeBox("box"));
    const auto outer = makeSlider("outer", 2, inner);
    display::Container stage;
    stage.addChild(outer);

    stage.advanceFrame();
    outer->stop();
    stage.advanceFrame();
    EXPECT_EQ(outer->currentFrame(), 2);
    EXPECT_EQ(inner->currentFrame(), 3);
    stage.advanceFrame();
    EXPECT_EQ(inner->currentFrame(), 1);
}

TEST(TimelineClip, AFrameMayTakeSiblingsFromTheParentThatIsAdvancingIt) {
    const auto below = makeBox("below");
    const auto above = makeBox("above");
    const auto taker = makeClip("taker", {{}, {{below}, {above}}});
    const auto bystander = makeSlider("bystander", 3, makeBox("box"));
    const auto parent = makeStill("parent", {{below}, {taker}, {bystander}, {above}});

    // The taker removes a sibling on either side of itself during the parent's loop. A plain index
    // would then step over the bystander, which must advance exactly once, from 1 to 2.
    parent->advanceFrame();
    EXPECT_THAT(parent->children(), ElementsAre(taker, bystander));
    EXPECT_EQ(bystander->currentFrame(), 2);
}

} // namespace
} // namespace pm
