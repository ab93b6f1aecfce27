/*
 * Checks which touches lead to a kick and which are called off. A drag made with aim() shows the
 * arrow and backs the kicker away from the ball; letGo() starts his swing, and about nine frames
 * later the foot meets the ball and the physics stage turns to moving. A kick needs a touch that
 * began while the ball was waiting and that was neither weak, interrupted nor released in the mute
 * corner. The tests read the stage to tell whether the ball has left, so the run-up's frames must
 * pass before they look.
 */
#include "support/game/GameTest.hpp"

#include <cmath>

namespace pm {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct GameScreenAimingTest : test::GameTest {
    [[nodiscard]] SwingArrow& arrow() const { return *screen().swingArrow; }
    [[nodiscard]] bool isBallFlying() const { return screen().physics->stage() == GamePhysics::STAGE_MOVING; }

    /// Whether a kick follows the release.
    bool kicksOnRelease() {
        // Twelve frames outlast the run-up, in which the ball leaves on the ninth frame after the
        // release. The ball must be at rest beforehand, as one already in flight would also give
        // true.
        letGo();
        host.runFrames(12);
        return isBallFlying();
    }
};

TEST_F(GameScreenAimingTest, FirstTouchOnlyTakesTheTitleAway) {
    startAtTitle();
    EXPECT_TRUE(isShown("tapToPlay"));
    aim(WILD_SHOT);
    // This drag is also the touch that dismisses the title, so it shows no arrow and its release
    // kicks nothing. The same drag works further down, once the title is gone.
    EXPECT_FALSE(arrow().graphic->visible);
    EXPECT_FALSE(kicksOnRelease());
    EXPECT_FALSE(isShown("tapToPlay"));
    EXPECT_TRUE(isShown("teach"));

    host.advance(1000);
    EXPECT_EQ(screen().ball->flAnPlayer.getCurrentFrame("inner"), 20);
    aim(WILD_SHOT);
    EXPECT_FALSE(isShown("teach"));
    EXPECT_TRUE(kicksOnRelease());
}

TEST_F(GameScreenAimingTest, DragSetsTheArrowAndBacksTheKickerOff) {
    start();
    // The kicker stands 40 from the ball at -450, plus 200 times the power. Power 0.05 gives 50
    // and so -500; 0.08 gives 56, on the other side for a negative angle, so -394; 0.9 is capped
    // at 0.6, which gives 160 and so -610.
    const struct {
        test::Aim dragged;
        double power;
        double kickerX;
        double facing;
    } cases[] = {{{0.05, 1}, 0.05, -500, 1}, {{0.08, -1}, 0.08, -394, -1}, {{0.9, 2}, 0.6, -610, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dragged.power);
        aim(c.dragged);
        EXPECT_TRUE(arrow().graphic->visible);
        EXPECT_NEAR(arrow().power(), c.power, 1e-9);
        EXPECT_NEAR(arrow().angle(), c.dragged.angle, 1e-9);
        EXPECT_NEAR(screen().player->groundX(), c.kickerX, 1e-6);
        EXPECT_EQ(screen().player->graphic->scaleX, c.facing);
        letGo();
    }
}

TEST_F(GameScreenAimingTest, WeakReleaseKicksNothingAndOffersTheHintAgain) {
    start();
    // The least power that kicks lies between 0.089 and 0.091.
    aim({0.089, 1});
    EXPECT_FALSE(kicksOnRelease());
    EXPECT_TRUE(isShown("teach"));
    aim({0.091, 1});
    EXPECT_TRUE(kicksOnRelease());
}

TEST_F(GameScreenAimingTest, BallLeavesAlongTheArrowOnTheTenthFrame) {
    start();
    aim({0.5, 0.7});
    // Drops the sounds made so far, so that the list checked below holds just the run-up and the
    // kick, in that order.
    host.sounds().clear();
    letGo();
    EXPECT_EQ(screen().player->state(), Player::FRAME_SWING);
    host.runFrames(8);
    EXPECT_FALSE(isBallFlying());
    host.runFrames();
    ASSERT_TRUE(isBallFlying());

    const physics::Body& body = *screen().ball->body;
    // Velocity times mass gives back the impulse of the kick. The angle is measured from straight
    // up and y grows downwards, so power 0.5 at angle 0.7 gives about 273,800 to the right and
    // 325,100 upwards.
    const Point impulse = body.velocity() * body.mass();
    EXPECT_NEAR(impulse.x, 425000 * std::sin(0.7), 1);
    EXPECT_NEAR(impulse.y, -425000 * std::cos(0.7), 1);
    EXPECT_NEAR(screen().tee->body->velocity().x, body.velocity().x * 0.3, 1e-6);
    EXPECT_THAT(sounds(), ElementsAre(PMSfx::ID_runup, PMSfx::ID_kick));
    EXPECT_GT(screen().graphic->x, 1) << "the screen jolts";

    host.runFrames();
    EXPECT_NEAR(screen().tee->graphic->x, -448, 2) << "the tee flies from under the ball";

    host.advance(500);
    EXPECT_EQ(screen().player->state(), Player::FRAME_WATCH);
    host.advance(1000);
    EXPECT_NEAR(screen().graphic->x, 0, 0.01) << "and settles";
}

TEST_F(GameScreenAimingTest, TouchThatBeginsInFlightNeverKicks) {
    start();
    kick(SHORT_SHOT);
    aim(WILD_SHOT);
    // The arrow follows a touch made in flight, but the kicker does not back off for it, and its
    // release does nothing even after the ball has stopped.
    EXPECT_TRUE(arrow().graphic->visible);
    EXPECT_NEAR(screen().player->groundX(), -450, 1e-6);
    runUntil([this] { return !isBallFlying(); });
    EXPECT_FALSE(kicksOnRelease());

    kick(SHORT_SHOT);
    // Only the first shot has been charged. The second is still in flight, and a shot is paid for
    // when its flight ends.
    EXPECT_THAT(shotsLeft(), Pair(1, 0));
}

TEST_F(GameScreenAimingTest, SecondFingerDoesNotSpoilTheAim) {
    start();
    aim({0.3, 1});
    // The second finger, with id 1, taps once over the course and once in the mute corner. Neither
    // tap may move the arrow, mute the game or end the first finger's drag.
    for (const Point point : {Point{300, 100}, MUTE_CORNER}) {
        host.press(onStage(point), 1);
        host.move(onStage(point + Point{-30, 10}), 1);
        host.release(onStage(point), 1);
        host.runFrames(2);
    }
    EXPECT_TRUE(arrow().graphic->visible);
    EXPECT_NEAR(arrow().power(), 0.3, 1e-9);
    EXPECT_FALSE(HUD::isMuted());
    EXPECT_TRUE(kicksOnRelease());
}

TEST_F(GameScreenAimingTest, ReleaseInTheMuteCornerCallsTheKickOff) {
    start();
    aim({0.3, 1});
    host.release(onStage(MUTE_CORNER));
    host.runFrames(12);
    EXPECT_FALSE(isBallFlying() || arrow().graphic->visible || HUD::isMuted());

    host.press(onStage(MUTE_CORNER));
    EXPECT_FALSE(kicksOnRelease()) << "a later touch that slides out of the corner has aimed nothing";
}

TEST_F(GameScreenAimingTest, LosingTheFocusWhileAimingCostsNoShot) {
    start();
    aim(WILD_SHOT);
    // Losing the focus drops the drag, so the later release finds nothing to kick with. The kick
    // at the end is a whole new touch.
    host.setFocus(false);
    host.setFocus(true);
    EXPECT_FALSE(kicksOnRelease());
    EXPECT_FALSE(arrow().graphic->visible);
    kick(SHORT_SHOT);
}

TEST_F(GameScreenAimingTest, ArrowDoesNotStayOnTheEndMenu) {
    start();
    shoot(WILD_SHOT);
    // This is the last of the two shots, so the menu arrives while the finger of the next drag is
    // still down.
    kick(WILD_SHOT);
    aim(SHORT_SHOT);
    runUntil([this] { return isShown("menu"); });
    letGo();
    EXPECT_FALSE(arrow().graphic->visible);
}

TEST_F(GameScreenAimingTest, KickDuringTheCelebrationDoesNotReachIntoTheNextLevel) {
    start();
    // The foot meets the ball before the notice, while it shows, and after the level has been built.
    for (const int releaseMs : {2700, 2840, 2950}) {
        SCOPED_TRACE(releaseMs);
        scoreGoal();
        // Puts the stage back to waiting by hand, because a touch that begins in flight never
        // kicks. Without this the kick would be refused for that reason and the test would show
        // nothing.
        screen().physics->setStage(GamePhysics::STAGE_SWING);
        host.advance(releaseMs);
        aim(WILD_SHOT);
        letGo();
        ASSERT_EQ(screen().player->state(), Player::FRAME_SWING);

        host.advance(1000);
        // By now the next level stands, and the late kick must have left no trace: the ball waits,
        // both shots are there, and the tee is not set flying.
        ASSERT_EQ(screen().physics->stage(), GamePhysics::STAGE_SWING);
        ASSERT_EQ(hud().shots(), 2);
        EXPECT_EQ(screen().player->state(), Player::FRAME_STILL);
        EXPECT_FALSE(screen().tee->enabled);
    }
}

TEST_F(GameScreenAimingTest, KickIsCalledOffWhenTheBallRollsAwayFirst) {
    start();
    // Uses up the first shot, so that the ball leaving the course during the run-up costs the last
    // one and brings the menu.
    shoot(SHORT_SHOT);
    aim(SHORT_SHOT);
    letGo();
    screen().ball->body->setPosition({-7000, 0});
    host.runFrames(12);
    EXPECT_TRUE(isShown("menu"));
    EXPECT_FALSE(isBallFlying());
}

TEST_F(GameScreenAimingTest, KickerRunsUpAgainAfterAFlightThatNeverGotGoing) {
    start();
    shoot(SHORT_SHOT);
    kick(SHORT_SHOT);
    // Stops the ball right after the kick, so the flight ends without costing a shot. The kicker
    // must still be ready to run up for the next aim.
    screen().ball->body->setVelocity({});
    runUntil([this] { return !isBallFlying(); });
    ASSERT_THAT(shotsLeft(), Pair(1, 0)) << "it stopped, which is free";

    host.advance(1000);
    aim(WILD_SHOT);
    EXPECT_EQ(screen().player->state(), Player::FRAME_RUNUP);
}

TEST_F(GameScreenAimingTest, TouchesAreOffWhileALevelIsBuilt) {
    start();
    scoreGoal();
    runUntil([this] { return isShown("generating"); });
    aim(WILD_SHOT);
    EXPECT_FALSE(arrow().graphic->visible);
    // The level is finished within this time, yet the touch began while touches were off, so its
    // release does not count.
    host.advance(500);
    EXPECT_FALSE(kicksOnRelease());
}

} // namespace
} // namespace pm
