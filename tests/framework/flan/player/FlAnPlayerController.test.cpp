/*
 * Tests how FlAnPlayerController::timeStep measures time and passes it to the registered players.
 * Players register themselves when constructed, so the tests only build them, move a manual clock
 * and step.
 */
#include "framework/flan/player/FlAnPlayerController.hpp"

#include "support/ClipBuilder.hpp"
#include "support/ManualClock.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

class FlAnPlayerControllerTest : public testing::Test {
protected:
    /// A player that notes its name when it reaches frame 2, and then does `then`.
    std::unique_ptr<FlAnPlayer> makePlayer(
        char name, const std::function<void()>& then = [] {}) {
        auto player = std::make_unique<FlAnPlayer>(clip);
        player->addFrameListener(
            [this, name, then](std::string_view) {
                // The name is noted first, because `then` may delete the player that owns this
                // listener.
                updated += name;
                then();
            },
            2);
        return player;
    }

    void stepAfter(int milliseconds) {
        clock.advance(milliseconds);
        FlAnPlayerController::timeStep();
    }

    test::ManualClock clock;
    FlAnClipPtr clip = test::ClipBuilder().clip({{}, {}});
    std::string updated;
};

TEST_F(FlAnPlayerControllerTest, HandsOutTheTimeSinceTheLastStep) {
    FlAnPlayer player(clip);
    // At a rate of 0 no frame uses up the time, so the accumulator shows what was handed out.
    // Exchanging it with 0 isolates each step.
    player.setFramerate(0);
    const auto timeHandedOutAfter = [&](int milliseconds) {
        stepAfter(milliseconds);
        return std::exchange(player.getTimelineState()->accumulator, 0);
    };
    EXPECT_EQ(timeHandedOutAfter(50), 0) << "the first step";
    EXPECT_EQ(timeHandedOutAfter(17), 17);
    // A long gap is cut to 100 ms.
    EXPECT_EQ(timeHandedOutAfter(250), 100);

    FlAnPlayerController::enabled = false;
    EXPECT_EQ(timeHandedOutAfter(60), 0);
    FlAnPlayerController::enabled = true;
    // The clock was followed while disabled; otherwise this would be 65.
    EXPECT_EQ(timeHandedOutAfter(5), 5);

    FlAnPlayerController::resetTime();
    EXPECT_EQ(timeHandedOutAfter(40), 0);
}

TEST_F(FlAnPlayerControllerTest, StepGoesOnPastPlayersThatListenersMakeAndDelete) {
    std::array<std::unique_ptr<FlAnPlayer>, 5> players;
    players[0] = makePlayer('a', [&] {
        players[0] = nullptr;
        players[1] = nullptr;
    });
    players[1] = makePlayer('b');
    players[2] = makePlayer('c');
    players[3] = makePlayer('d', [&] {
        players[2]->destroy();
        players[3] = nullptr;
        players[4] = makePlayer('e');
    });
    // The first step only sets the starting time. The next brings 40 ms, enough for frame 2.
    stepAfter(0);
    stepAfter(40);
    // 'b' is deleted before its turn, while 'e', made during the step, is still reached by it.
    EXPECT_EQ(updated, "acde");
}

TEST_F(FlAnPlayerControllerTest, ClearedPlayersRestUntilTheyAreAddedAgain) {
    auto first = makePlayer('a');
    const auto second = makePlayer('b');
    const auto third = makePlayer('c');
    FlAnPlayerController::clearPlayers();
    FlAnPlayerController::addPlayer(*second);
    // Adding twice must not step twice: 80 ms would wrap the two frames back to 1.
    FlAnPlayerController::addPlayer(*second);
    first.reset();
    stepAfter(0);
    stepAfter(40);
    EXPECT_EQ(updated, "b");
    EXPECT_EQ(second->getCurrentFrame(), 2);
}

} // namespace
} // namespace pm
