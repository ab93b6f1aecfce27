/*
 * Checks the goal's two timed effects frame by frame: the score flash on a goal of its own, and
 * the swinging posts through the crossbar signal of the running game.
 */
#include "app/Atlases.hpp"
#include "support/game/GameTest.hpp"

namespace pm {
namespace {

struct GoalTest : test::GameTest {
    GoalTest() { startAtTitle(); }
};

TEST_F(GoalTest, FlashShowsFivePicturesForThreeFramesEach) {
    Goal goal(0, 0, 200);
    goal.score();
    goal.update();
    // Scoring again during the flash restarts it, so a full 15 frames must follow.
    goal.score();
    for (int frame = 0; frame < 15; ++frame) {
        EXPECT_TRUE(goal.scoreArea->visible) << frame;
        // Frames 0 to 2 show score1 and frames 12 to 14 show score5.
        EXPECT_EQ(goal.scoreArea->texture(), atlases::worldPicture("score" + std::to_string(1 + frame / 3))) << frame;
        goal.update();
    }
    EXPECT_FALSE(goal.scoreArea->visible);
}

TEST_F(GoalTest, CrossbarHitSwingsThePostsBackAndForthAndDiesAway) {
    const Goal& goal = *screen().goal;
    screen().physics->onGoalBar.dispatch();
    host.runFrames();
    EXPECT_DOUBLE_EQ(goal.frontPost->skewX, 0.0082);
    host.runFrames(3);
    EXPECT_LT(goal.backPost->skewX, 0);
    host.runFrames(120);
    EXPECT_NEAR(goal.backPost->skewX, 0, 1e-4);
}

} // namespace
} // namespace pm
