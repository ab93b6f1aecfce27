/*
 * Follows a game through goals, misses, its end and a new start. A goal starts the celebration; a
 * first-shot goal banks an extra shot 1800 ms later, and at 3000 ms the building notice comes up,
 * after which a generated level replaces the old one. Any other flight is paid for when it ends:
 * the kicker rides to a resting ball, while one that left the course returns to its tee. Once no
 * shots remain the menu opens, and Play again builds a fresh course. The last tests check the
 * requests that reach the game services.
 */
#include "app/PMConfig.hpp"
#include "support/ScriptedGameServices.hpp"
#include "support/game/GameTest.hpp"

#include <algorithm>

namespace pm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

struct GameScreenLevelsTest : test::GameTest {
    // Acts out a whole sign-in: success, the load request that follows it, and an empty answer to
    // that. The requests are then cleared, so a test sees only those it causes itself.
    void signIn() {
        services->signInSucceeded.dispatch();
        runUntil([this] { return services->requests.back() == "load"; });
        services->loadSucceeded.dispatch({});
        services->requests.clear();
    }

    // Installed while the fixture is built, and so before a test launches the game.
    std::shared_ptr<test::ScriptedGameServices> services = test::ScriptedGameServices::install();
};

TEST_F(GameScreenLevelsTest, TitleLevelIsFlatWithTheBallOnItsTee) {
    startAtTitle();
    EXPECT_NEAR(screen().ball->graphic->x, -450, 1e-6);
    // The ground of the title level is at 290 and the centre of the resting ball 33.6 above it.
    // The kicker waits 40 to the left of the ball.
    EXPECT_NEAR(screen().ball->graphic->y, 290 - 33.6, 1e-6);
    EXPECT_NEAR(screen().player->graphic->x, -490, 1e-6);
    EXPECT_NEAR(screen().player->graphic->y, 290, 1e-6);
    EXPECT_NEAR(screen().goal->backPost->y, 300, 1e-6);
    EXPECT_EQ(screen().sky->flAnPlayer.getOverridePosition("mountains"), nullptr);
    EXPECT_THAT(shotsLeft(), Pair(2, 0));
}

TEST_F(GameScreenLevelsTest, FirstShotGoalBanksAnExtraShotAndLeadsToAGeneratedLevel) {
    start();
    scoreGoal();
    EXPECT_EQ(hud().score(), 1);
    EXPECT_EQ(screen().player->state(), Player::FRAME_CELEB);
    EXPECT_TRUE(screen().goal->scoreArea->visible);
    EXPECT_EQ(hud().flAnPlayer.getCurrentFrame("celebration"), 1);
    EXPECT_THAT(sounds(), IsSupersetOf({PMSfx::ID_goal, PMSfx::ID_crowd}));

    // The steps of 1799 and 1, then 1199 and 1, pin both moments to the millisecond: the extra
    // shot is banked at 1800 and the notice appears at 3000, not earlier.
    host.advance(1799);
    EXPECT_THAT(shotsLeft(), Pair(2, 0));
    host.advance(1);
    EXPECT_THAT(shotsLeft(), Pair(2, 1));
    host.advance(1199);
    EXPECT_FALSE(isShown("celebration") || isShown("generating"));
    host.advance(1);
    EXPECT_TRUE(isShown("generating"));

    host.advance(60);
    EXPECT_FALSE(screen().scored || isShown("generating"));
    EXPECT_THAT(shotsLeft(), Pair(2, 1)) << "the ball's end after the goal costs nothing";
    // The new course must come from one of the known level seeds, and the mountains have been
    // moved from the place they had on the title.
    EXPECT_THAT(levelSeeds(), Contains(screen().terrain->_seed));
    EXPECT_NE(screen().sky->flAnPlayer.getOverridePosition("mountains"), nullptr);
    // The ball stands on the generated ground, whose height at the tee is no longer the title
    // level's 290. The turf of the old level is gone.
    EXPECT_NEAR(screen().ball->physicsY(), screen().physics->getGroundYGraphics(-450) - 33.6, 1e-6);
    EXPECT_EQ(screen().turf->graphic->numQuads(), 0U);
}

TEST_F(GameScreenLevelsTest, SecondShotGoalBanksNothing) {
    start();
    shoot(WILD_SHOT);
    scoreGoal();
    // A goal with the second shot shows another celebration frame than the first-shot goal, and
    // the next level starts with two shots and no extra.
    EXPECT_EQ(hud().flAnPlayer.getCurrentFrame("celebration"), 2);
    waitForNextLevel();
    EXPECT_THAT(shotsLeft(), Pair(2, 0));
}

TEST_F(GameScreenLevelsTest, GoalOnAnExtraShotSpendsIt) {
    start();
    scoreGoal();
    waitForNextLevel();
    shoot(WILD_SHOT);
    shoot(WILD_SHOT);
    // The first goal banked one extra, giving 2 and 1. Two misses use up the normal shots first,
    // so 0 and 1 remain and the game goes on.
    EXPECT_THAT(shotsLeft(), Pair(0, 1));
    EXPECT_FALSE(isShown("menu"));

    scoreGoal();
    waitForNextLevel();
    EXPECT_EQ(hud().score(), 2);
    // The extra shot was spent on this goal, and since it was not a first shot nothing is banked
    // in its place.
    EXPECT_THAT(shotsLeft(), Pair(2, 0));
}

TEST_F(GameScreenLevelsTest, BallAtRestCostsAShotAndTheKickerRidesToIt) {
    start();
    shoot({0.3, 0.6});
    EXPECT_THAT(shotsLeft(), Pair(1, 0));
    // The resting ball is held in place by its spring. Tests that move such a ball on must reckon
    // with this.
    EXPECT_TRUE(screen().ball->spring->isActive());
    EXPECT_TRUE(isShown("teach"));
    EXPECT_EQ(screen().player->state(), Player::FRAME_TRAVEL);
    EXPECT_EQ(sounds().back(), PMSfx::ID_cart);

    // After the ride the kicker stands 40 to the left of the ball, the same distance as on the
    // tee.
    host.advance(850);
    EXPECT_EQ(screen().player->state(), Player::FRAME_RUNUP);
    EXPECT_NEAR(screen().player->groundX(), screen().ball->physicsX() - 40, 0.5);
}

TEST_F(GameScreenLevelsTest, HardBounceThrowsUpTurf) {
    start();
    // Angle 0 sends the ball straight up, so it falls back on the same ground. The kick alone
    // leaves 10 pieces of turf; at least 3 more must come from the bounce.
    kick({0.45, 0});
    host.runFrames();
    EXPECT_EQ(screen().turf->graphic->numQuads(), 10U);
    runUntil([this] { return screen().physics->stage() != GamePhysics::STAGE_MOVING; });
    EXPECT_GE(screen().turf->graphic->numQuads(), 13U);
}

TEST_F(GameScreenLevelsTest, LeavingTheCourseCostsAShotAndPutsTheBallBackOnItsTee) {
    start();
    const Point startSpot = screen().ball->graphic->position();
    shoot(WILD_SHOT);
    EXPECT_THAT(shotsLeft(), Pair(1, 0));
    EXPECT_NEAR(screen().ball->graphic->x, startSpot.x, 1e-6);
    EXPECT_NEAR(screen().ball->graphic->y, startSpot.y, 1);
    // The tee is enabled only by the kick that knocks it away, so it is off again while the ball
    // waits on it.
    EXPECT_FALSE(screen().tee->enabled);

    host.advance(1000);
    EXPECT_EQ(screen().player->state(), Player::FRAME_STILL) << "no longer watching";
    kick(SHORT_SHOT);
    EXPECT_TRUE(screen().tee->enabled);
}

TEST_F(GameScreenLevelsTest, KickerGivesUpHisRideToABallThatRollsOffTheCourse) {
    start();
    shoot({0.3, 0.6});
    // Moves the ball off the course during the ride. The kicker must drop his journey and stand at
    // the tee again, at -490.
    screen().ball->body->setPosition({7000, 0});
    host.advance(1000);
    EXPECT_EQ(screen().player->state(), Player::FRAME_STILL);
    EXPECT_NEAR(screen().player->groundX(), -490, 1e-6);
}

TEST_F(GameScreenLevelsTest, LastShotEndsTheGameAndPlayAgainStartsANewOne) {
    start();
    scoreGoal();
    waitForNextLevel();
    loseGame();
    EXPECT_FALSE(isShown("top"));
    EXPECT_EQ(hud().bestScore(), 1);
    EXPECT_EQ(sounds().back(), PMSfx::ID_lose);

    host.sounds().clear();
    aim(WILD_SHOT);
    letGo();
    host.advance(1000);
    EXPECT_THAT(sounds(), IsEmpty()) << "the course takes no touches behind the menu";

    playAgain();
    EXPECT_FALSE(isShown("menu"));
    EXPECT_EQ(hud().score(), 0);
    EXPECT_EQ(hud().bestScore(), 1);
    EXPECT_THAT(shotsLeft(), Pair(2, 0));
    // The menu view is reported once for the game's end, and the new game reports the game screen
    // again.
    EXPECT_THAT(analytics->views, ElementsAre("TitleScreen", "GameScreen", "MenuScreen", "GameScreen"));
    kick(SHORT_SHOT);
}

TEST_F(GameScreenLevelsTest, BallThatRollsOnBehindTheMenuNeitherScoresNorEndsTheGameAgain) {
    start();
    shoot(SHORT_SHOT);
    shoot(SHORT_SHOT);
    // Starts the ball 300 to the left of the goal target, flying right at 3000, so that within 15
    // frames it crosses the goal. With the game over this must not score.
    screen().ball->body->setPosition(screen().goal->bodyTarget->position() + Point{-300, 300});
    screen().ball->body->setVelocity({3000, 0});
    host.runFrames(15);
    EXPECT_EQ(hud().score(), 0);

    screen().ball->body->setPosition({-7000, 0});
    host.runFrames();
    EXPECT_EQ(std::ranges::count(analytics->views, "MenuScreen"), 1);
}

TEST_F(GameScreenLevelsTest, OldBallCountsForNothingInTheNewGame) {
    start();
    GamePhysics& world = *screen().physics;
    Ball& ball = *screen().ball;
    // Frees the ball from the spring that holds it at rest and marks it as flying before it is
    // placed. The physics events are thereby raised as for a kicked ball.
    const auto setOff = [&](Point position, Point velocity) {
        ball.unboltFromWorld();
        world.setStage(GamePhysics::STAGE_MOVING);
        ball.body->setPosition(position);
        ball.body->setVelocity(velocity);
    };
    const auto goalPoint = [this](double x) { return screen().goal->bodyTarget->position() + Point{x, 300}; };
    // Each case makes the old ball raise its event after Play again was tapped but before the new
    // level stands. What has to be prepared earlier is done behind the menu, the final push after
    // the tap.
    const struct {
        std::string_view does;
        Signal<>& event;
        std::function<void()> behindTheMenu;
        std::function<void()> beforeTheNewLevel;
    } cases[] = {
        {"comes to rest", world.onBallStill,
         [&] {
             // The still rule counts 90 slow updates from the last fast one; the last falls just after Play again.
             setOff(ball.body->position(), {1000, 0});
             host.runFrames();
             ball.body->setVelocity({0, 0});
             host.runFrames(87);
         },
         [] {}},
        {"leaves the bounds", world.onOutOfBounds, [] {},
         [&] {
             ball.body->setPosition({-7000, 0});
         }},
        {"scores", world.onGoal,
         [&] {
             setOff(goalPoint(-100), {0, 0});
             host.runFrames(2);
         },
         // Only a flight takes the ball out of the goal: one that crosses it in a single update.
         [&] {
             ball.body->setVelocity({100'000, 0});
         }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.does);
        while (!isShown("menu")) {
            shoot(SHORT_SHOT);
        }
        c.behindTheMenu();

        tap(PLAY_AGAIN_BUTTON);
        int events = 0;
        // Counting begins after the tap, so only an event in that gap is seen. If none came, the
        // checks below would pass without having tested anything, which is why its arrival is
        // asserted.
        const Connection counting = c.event.add([&] { ++events; });
        c.beforeTheNewLevel();
        host.runFrames();
        ASSERT_TRUE(isShown("generating"));
        ASSERT_GE(events, 1) << "the old ball was too late";

        // Long enough for the new level to be built and for any late effect of the old event to
        // show in the score or the shots.
        host.advance(4000);
        EXPECT_FALSE(isShown("generating"));
        EXPECT_EQ(hud().score(), 0);
        EXPECT_THAT(shotsLeft(), Pair(2, 0));
    }
}

TEST_F(GameScreenLevelsTest, NewBestIsSubmittedOnceAndItsAchievementsAtEveryGameEnd) {
    start();
    signIn();
    while (hud().score() < 10) {
        scoreGoal();
        waitForNextLevel();
        // Every goal here is a first-shot goal and banks an extra, but the bank never holds more
        // than 2.
        EXPECT_LE(hud().extra(), 2);
    }
    loseGame();
    host.advance(10);
    const std::string unlock = "unlock " + std::string(settings::ACHIEVEMENT_IDS.front());
    EXPECT_THAT(services->requests, ElementsAre("submit 10 to " + PMConfig::HISCORE_BOARD_ID, unlock));

    // The second game ends without a goal, so there is no new best to submit. The achievement,
    // whose unlocking was reported as failed, is asked for again.
    services->unlockFailed.dispatch(std::string(settings::ACHIEVEMENT_IDS.front()));
    services->requests.clear();
    playAgain();
    loseGame();
    host.advance(10);
    EXPECT_THAT(services->requests, ElementsAre(unlock));
}

TEST_F(GameScreenLevelsTest, MenuButtonsOpenTheServicesOnlyOnceSignedIn) {
    start();
    loseGame();
    host.sounds().clear();
    // Before the sign-in both buttons are dead: no request, no sound, and the score button is not
    // shown.
    tap(ACHIEVEMENTS_BUTTON);
    tap(LEADERBOARD_BUTTON);
    EXPECT_FALSE(isShown("menu.viewScoresBtn"));
    EXPECT_THAT(sounds(), IsEmpty());

    signIn();
    tap(ACHIEVEMENTS_BUTTON);
    tap(LEADERBOARD_BUTTON);
    // These two taps open the store pages of the two other packages, in the order checked below.
    tap({-485, 50});
    tap({-485, 210});
    EXPECT_THAT(services->requests, ElementsAre("show achievements", "show " + PMConfig::HISCORE_BOARD_ID));
    EXPECT_THAT(host.openedURLs(), ElementsAre("market://details?id=" + std::string(settings::CINDER_PACKAGE),
                                               "market://details?id=" + std::string(settings::WRENFOLD_PACKAGE)));
}

} // namespace
} // namespace pm
