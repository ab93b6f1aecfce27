/*
 * Follows a ball's picture and its physics body through kicks and resets. The first test tracks
 * the frames of the root and inner animations on a ball of its own, and the second resets the
 * game's ball in mid-flight.
 */
#include "support/game/GameTest.hpp"

namespace pm {
namespace {

struct BallTest : test::GameTest {

    static void expectPicture(const Ball& ball, int rootFrame, int innerFrame, bool isPlaying) {
        EXPECT_EQ(ball.flAnPlayer.getCurrentFrame(), rootFrame);
        EXPECT_EQ(ball.flAnPlayer.getCurrentFrame("inner"), innerFrame);
        EXPECT_EQ(ball.flAnPlayer.isPlaying("inner"), isPlaying);
    }
};

TEST_F(BallTest, TitleStaysOnlyThroughAResetWithoutAnimation) {
    startAtTitle();
    Ball ball;
    expectPicture(ball, 1, 1, false);
    ball.hideTitle();
    expectPicture(ball, 1, 1, true);
    ball.kick();
    expectPicture(ball, 2, 1, true);

    ball.reset(false);
    expectPicture(ball, 2, 1, true);
    // Unlike reset(false), which leaves the picture alone, this puts the root back to frame 1 and
    // the inner animation at 20, stopped.
    ball.reset();
    expectPicture(ball, 1, 20, false);
    ball.kick();
    ball.quickHideTitle();
    expectPicture(ball, 1, 20, false);
}

TEST_F(BallTest, ResetStopsTheBallUprightAboveTheStartSpot) {
    start();
    kick(WILD_SHOT);
    Ball& ball = *screen().ball;
    ASSERT_NE(ball.body->type(), physics::BodyType::STATIC) << "the ball is in flight";
    // Tilt and spin are set by hand, so the zeros expected below must come from the reset.
    ball.body->setRotation(1);
    ball.body->setAngularVelocity(3);

    ball.reset();
    EXPECT_EQ(ball.body->type(), physics::BodyType::STATIC);
    EXPECT_EQ(ball.body->position(), (Point{-4500, -3600}));
    EXPECT_EQ(ball.body->velocity(), (Point{0, 0}));
    EXPECT_EQ(ball.body->rotation(), 0);
    EXPECT_EQ(ball.body->angularVelocity(), 0);
    // The body's coordinates are ten times those of the graphic.
    EXPECT_EQ(ball.graphic->position(), (Point{-450, -360}));
}

} // namespace
} // namespace pm
