/*
 * Drives the timelines of a clip through gotos, labels, playing and stopping, and checks the
 * frame, the play state and the returned flag. The clip holds "run", five frames with two labels,
 * and "menu", a single frame with a nested flip book that has no path of its own. Time comes in
 * only through update(), which adds to a timeline's accumulator and moves on once a frame's length
 * is reached. A goto returns whether it counted as a change, which is a separate matter from the
 * play state it sets.
 */
#include "framework/flan/player/FlAnPlayer.hpp"
#include "platform/core/Random.hpp"
#include "support/ClipBuilder.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

class FlAnPlayerTimelinesTest : public testing::Test {
protected:
    static FlAnClipPtr makeClip() {
        test::ClipBuilder build;
        const FlAnLayer menu = build.timeline(
            "menu", {{build.image("menu.title"), build.flipBook("menu.instance1", 2), build.image("menu.logo")}});
        return build.clip({{build.flipBook("run", 5, {{"start", 2}, {"kick", 4}}), menu}});
    }

    FlAnPlayer player{makeClip()};
    FlAnPlayerTimelineState& run = *player.getTimelineState("run");
};

// A goto that is no change returns false and keeps the 10 already accumulated, so the frame still
// ends on time. Forcing it, or turning checkForChangeOnGoto off, makes it count as a change, and
// the forced one starts the frame anew.
TEST_F(FlAnPlayerTimelinesTest, GotoToTheFrameOnShowOnlySetsThePlayState) {
    player.update(10);
    EXPECT_FALSE(player.gotoAndStop(1, "run"));
    EXPECT_FALSE(run.isPlaying);
    EXPECT_FALSE(player.gotoAndPlay(1, "run"));
    EXPECT_TRUE(run.isPlaying);
    EXPECT_EQ(run.accumulator, 10);

    EXPECT_TRUE(player.gotoAndPlay(1, "run", true));
    EXPECT_EQ(run.accumulator, 0);
    player.checkForChangeOnGoto = false;
    EXPECT_TRUE(player.gotoAndPlay(1, "run"));
}

// Frame 9 is stored as 5, so a second goto to 9 still differs from the current frame. A frame
// below 1 is kept: from -1 the first update reaches frame 0, which has no children, and the second
// reaches frame 1.
TEST_F(FlAnPlayerTimelinesTest, FrameIsCappedAtTheEndButNotAtTheStart) {
    EXPECT_TRUE(player.gotoAndStop(9, "run"));
    EXPECT_TRUE(player.gotoAndStop(9, "run")) << "it is compared before it is capped";
    EXPECT_EQ(run.currentFrame, 5);

    player.gotoAndPlay(-1, "run");
    player.update(34);
    EXPECT_THAT(player.getChildrenNames("run"), Optional(IsEmpty()));
    player.update(34);
    EXPECT_EQ(run.currentFrame, 1);
}

// A goto by number leaves the remembered label alone. After "kick" and then frame 2 the label is
// still "kick", so going there again is no change and the timeline plays on from frame 2; only
// force brings it to frame 4.
TEST_F(FlAnPlayerTimelinesTest, LabelGotoComparesWithTheLastLabelGoto) {
    EXPECT_EQ(player.getCurrentFrameLabel("run"), std::nullopt);
    EXPECT_TRUE(player.hasFrameLabel("kick", "run"));
    EXPECT_TRUE(player.gotoAndStopLabel("kick", "run"));
    EXPECT_FALSE(run.isPlaying);

    player.gotoAndStop(2, "run");
    EXPECT_EQ(player.getCurrentFrameLabel("run"), "kick");
    EXPECT_FALSE(player.gotoAndPlayLabel("kick", "run"));
    EXPECT_TRUE(run.isPlaying);
    EXPECT_TRUE(player.gotoAndPlayLabel("kick", "run", true));
    EXPECT_EQ(run.currentFrame, 4);

    EXPECT_FALSE(player.hasFrameLabel("dive", "run"));
    // A label that does not exist is remembered all the same, so only the first goto counts as a
    // change. The timeline ends up on frame 0, before its first frame.
    EXPECT_TRUE(player.gotoAndStopLabel("dive", "run"));
    EXPECT_FALSE(player.gotoAndStopLabel("dive", "run"));
    EXPECT_EQ(run.currentFrame, 0);
}

// Without force a random goto returns false but still sets the play state. A source just below 1
// gives the last frame, 5, and a source of 0 gives frame 1.
TEST_F(FlAnPlayerTimelinesTest, RandomGotoMovesOnlyWhenForcedAndReachesBothEnds) {
    Random::setSource([] { return 0.999; });
    EXPECT_FALSE(player.gotoAndStopRandom("run"));
    EXPECT_FALSE(run.isPlaying);
    EXPECT_TRUE(player.gotoAndPlayRandom("run", true));
    EXPECT_TRUE(run.isPlaying);
    EXPECT_EQ(run.currentFrame, 5);

    Random::setSource([] { return 0.0; });
    player.gotoAndStopRandom("run", true);
    EXPECT_EQ(run.currentFrame, 1);
}

// At 60 frames a second a frame lasts about 16.7 ms. Had play() kept the first 16, the next 16
// would make 32 and reach frame 2; as it starts from nothing, 16 stays on frame 1 and one more,
// 17, moves on.
TEST_F(FlAnPlayerTimelinesTest, PlayRestartsTheFrameAndLeavesOneFrameStopped) {
    player.setFramerate(60, "run");
    player.update(16);
    player.play("run");
    player.update(16);
    EXPECT_EQ(run.currentFrame, 1);
    player.update(1);
    EXPECT_EQ(run.currentFrame, 2);

    // The menu has a single frame, so there is nothing to play.
    player.play("menu");
    EXPECT_FALSE(player.isPlaying("menu"));
}

// The flip book "menu.instance1" has no path, so only the picture shows whether it stopped. An
// update of 34 is long enough for a running timeline to leave its first frame, and the second
// picture would make the bounds 20 wide.
TEST_F(FlAnPlayerTimelinesTest, StopAllReachesTimelinesThatCannotBeAddressed) {
    player.setTestImages(test::squarePictures(2));
    player.stopAll();
    player.update(34);
    player.render();
    EXPECT_EQ(player.graphic->bounds().width, 10) << "everything still shows the first picture";
}

// Names keep the dot that follows the parent's path, so parent and child join into a full path
// again. An image has no children list, which differs from a timeline whose list is empty.
TEST_F(FlAnPlayerTimelinesTest, ChildrenAreTheReferencableLayersLessTheirParentsPath) {
    EXPECT_THAT(player.getChildrenNames(""), Optional(ElementsAre("run", "menu")));
    EXPECT_THAT(player.getChildrenNames("menu"), Optional(ElementsAre(".title", ".logo")));
    EXPECT_EQ(player.getChildrenNames("menu.title"), std::nullopt);
}

TEST_F(FlAnPlayerTimelinesTest, WhatIsNotThereIgnoresCommandsAndGivesEmptyAnswers) {
    EXPECT_EQ(player.getPathID("menu.instance1"), FlAnPlayer::NO_PATH);
    const int pastTheLast = player.getPathID("") + 1;
    // The IDs cover a negative or missing path, two values beyond the root's ID, and an image,
    // which has a path but no timeline to command.
    for (const int pathID : {FlAnPlayer::NO_PATH, pastTheLast, 1000, player.getPathID("menu.title")}) {
        SCOPED_TRACE(pathID);
        player.playByID(pathID);
        player.setFramerateByID(1, pathID);
        player.setLoopingByID(FlAnPlayer::LOOPING_NONE, pathID);
        player.addFrameListenerByID([](std::string_view) {}, 1, pathID);
        player.setCompleteListenerByID([] {}, pathID);
        player.setDrawInterruptByID([] {}, pathID);
        EXPECT_FALSE(player.gotoAndPlayByID(2, pathID, true) || player.isPlayingByID(pathID));
        EXPECT_FALSE(player.hasFrameLabelByID("kick", pathID));
        EXPECT_EQ(player.getCurrentFrameByID(pathID), -1);
        // An empty label means that there is no such timeline; a timeline that has had no label
        // goto answers with nullopt instead.
        EXPECT_EQ(player.getCurrentFrameLabelByID(pathID), "");
    }
    player.setVisible(true, "nobody");
    player.setTransform({}, "nobody");
    player.setOverridePosition(std::make_shared<Point>(), "nobody");
    EXPECT_FALSE(player.contains("nobody") || player.getVisible("nobody") || player.getStateMatrix("nobody"));
    EXPECT_FALSE(player.getTransform("nobody") || player.getOverridePosition("nobody"));
}

} // namespace
} // namespace pm
