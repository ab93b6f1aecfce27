/*
 * Checks the player's place, head, travel and footsteps in a started game. Travel is a timed tween
 * that ends in the run-up, and a run-up or a celebration can replace it midway. Footsteps are
 * judged by the sounds that the test host records.
 */
#include "framework/audio/Audio.hpp"
#include "support/game/GameTest.hpp"

namespace pm {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::Ge;
using testing::Le;

struct PlayerTest : test::GameTest {
    PlayerTest() { start(); }

    [[nodiscard]] Player& player() const { return *screen().player; }
    [[nodiscard]] Ball& ball() const { return *screen().ball; }
};

TEST_F(PlayerTest, StaysOnTheScreen) {
    player().setGroundX(700);
    EXPECT_EQ(player().groundX(), 620);
    player().setGroundX(-700);
    EXPECT_EQ(player().groundX(), -620);
}

TEST_F(PlayerTest, HeadTurnsClockwiseTowardsTheSideFaced) {
    const struct {
        Point fromHead;
        bool facesLeft;
        // Counts clockwise from straight up, 28 frames to a full turn: right is 1 + 7 = 8 and down
        // is 15. Facing left mirrors this, so left becomes 8.
        int frame;
    } cases[] = {{{0, -50}, false, 1},  {{50, 0}, false, 8}, {{0, 50}, false, 15},
                 {{-50, 0}, false, 22}, {{-50, 0}, true, 8}, {{-1, -500}, false, 29}};
    for (const auto& c : cases) {
        player().standByBall(c.facesLeft, ball());
        // The head is 70 above the player's position, so the ball is placed relative to that
        // point.
        ball().graphic->setPosition(player().graphic->position() + Point{0, -70} + c.fromHead);
        player().watchBall(ball());
        EXPECT_EQ(player().flAnPlayer.getCurrentFrame("inner"), c.frame);
    }
}

TEST_F(PlayerTest, TravelsInTwoEasedHalves) {
    ball().body->setPosition({3000, 2500});
    player().setOffForBall(ball());
    // The second half runs from 62.5 to 260. Midway in time it has covered three quarters of the
    // way, 62.5 + 0.75 * 197.5 = 210.625, as a quadratic ease-out does.
    const std::pair<int, double> stops[] = {{200, -391.25}, {200, 62.5}, {200, 210.625}, {200, 260}};
    for (const auto& [milliseconds, x] : stops) {
        EXPECT_EQ(player().state(), Player::FRAME_TRAVEL);
        // Moving the clock by hand and ticking once puts the tween at exact times.
        host.clock().skip(std::chrono::milliseconds(milliseconds));
        Tween::tickAll();
        EXPECT_DOUBLE_EQ(player().groundX(), x);
    }
    EXPECT_EQ(player().state(), Player::FRAME_RUNUP);
}

TEST_F(PlayerTest, AimingOrAGoalCutsTheTravelShort) {
    player().setOffForBall(ball());
    player().runupToBall(0.5, 1, ball());
    host.advance(1000);
    // One second is longer than the 800 milliseconds of travel, so a tween still alive would have
    // moved him from here.
    EXPECT_DOUBLE_EQ(player().groundX(), -590);

    player().setOffForBall(ball());
    player().celebrate();
    host.advance(1000);
    // A finished travel switches to the run-up, so staying in the celebration shows that it was
    // cut off.
    EXPECT_EQ(player().state(), Player::FRAME_CELEB);
}

TEST_F(PlayerTest, FootstepsKeepComingAtTheWeightOfTheAim) {
    const struct {
        double power;
        AudioID firstSound;
        double leastVolume;
    } cases[] = {{0.55, PMSfx::ID_joghigh1, 0.3}, {0.5, PMSfx::ID_jogmid1, 0.12}, {0.2, PMSfx::ID_joglow1, 0.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.power);
        player().runupToBall(c.power, 1, ball());
        // Drops what was recorded earlier, so the checks see this power's steps alone.
        host.sounds().clear();
        host.advance(2000);
        EXPECT_GE(sounds().size(), 8U);
        // Each weight of step has three sounds with consecutive IDs.
        EXPECT_THAT(sounds(), Each(AllOf(Ge(c.firstSound), Le(c.firstSound + 2))));
        // Effects play at 0.4 of their own volume: a step of 0.3 to 0.4 is recorded as 0.12 to
        // 0.16.
        EXPECT_THAT(host.sounds().sfx(), Each(Field(&test::PlayedSfx::volume,
                                                    AllOf(Ge(0.4 * c.leastVolume), Le(0.4 * (c.leastVolume + 0.1))))));
    }
    player().celebrate();
    host.sounds().clear();
    host.advance(2000);
    EXPECT_THAT(sounds(), testing::IsEmpty());
}

TEST_F(PlayerTest, JogsOnWithoutAnEffectsTrack) {
    // Moving the track out leaves the global pointer null while the player jogs.
    std::unique_ptr<AudioTrack> effects = std::move(Audio::sfx);
    player().runupToBall(0.3, 1, ball());
    host.advance(2000);
    EXPECT_EQ(player().state(), Player::FRAME_RUNUP);
    // The track is global, so it has to be put back before the test ends.
    Audio::sfx = std::move(effects);
}

} // namespace
} // namespace pm
