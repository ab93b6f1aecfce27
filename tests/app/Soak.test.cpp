// A long game against a player who mostly flails and sometimes aims.
// PITCHMOOR_SOAK_FRAMES and PITCHMOOR_SOAK_SEED choose another length and another player.
#include "app/PMConfig.hpp"
#include "platform/core/Random.hpp"
#include "platform/host/Keys.hpp"
#include "support/AllocationCounter.hpp"
#include "support/game/GameTest.hpp"

#include <cmath>
#include <iostream>

namespace pm {
namespace {

// An unset variable gives the fallback. Text that does not begin with a number makes stol throw.
long setting(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::stol(text) : fallback;
}

/// What must be the same at the start of every level.
struct Census {
    std::size_t bodies;
    std::size_t textures;
    std::size_t timers;
    std::size_t listeners;

    friend bool operator==(const Census&, const Census&) = default;
};

class Soak : public test::GameTest {
protected:
    static constexpr int FINGERS = 3;

    Soak() : GameTest({.seed = static_cast<std::uint64_t>(setting("PITCHMOOR_SOAK_SEED", 1))}) {}

    void flail(int actions) {
        for (int action = 0; action < actions && !HasFailure(); ++action) {
            doAnything();
            // One action in four is followed by up to 59 frames and the others by at most 2, so
            // several actions often fall into the same frame.
            host.runFrames(pick(4) == 0 ? pick(60) : pick(3));
            host.draw();
            checkCounters();
        }
    }

    /// Whatever state the flailing has left, a calm player gets to a new game from it.
    void calmDownAndStartAnew() {
        // The flailing may have left any of the fingers down, so all of them are lifted, including
        // those that are up already.
        for (int finger = 0; finger < FINGERS; ++finger) {
            host.release(onStage(MID_AIR), finger);
        }
        host.resize(1280, 720);
        host.setFocus(true);
        host.runFrames(10);
        // P is typed only during a pause, because at any other time it could start one.
        if (PMConfig::PAUSED) {
            host.type(Keys::P);
        }
        // Wild shots use up what is left of the game until the menu appears. The second look at
        // the menu comes after the 12 frames, so no shot follows once it is up.
        runUntil([this] {
            if (!isShown("menu")) {
                aim(WILD_SHOT);
                letGo();
                host.runFrames(12);
            }
            return isShown("menu");
        });
        host.advance(4000);
        playAgain();
        ASSERT_FALSE(isShown("menu"));
    }

    Census census() {
        Stage& stage = host.stage();
        // The handlers of five events are added up, so one handler too many on any of them shows
        // as a changed sum.
        return {screen().physics->space.bodies().size(), gpu::Texture::liveCount(), Timer::pendingCount(),
                stage.frameEntered.handlerCount() + stage.touch.handlerCount() + stage.pointerDown.handlerCount() +
                    stage.keyDown.handlerCount() + ResizableStage::resize.handlerCount()};
    }

    /// The heap in use, without what the test itself has been recording.
    std::size_t heapBytes() {
        // The records grow with the length of the run and would look like a leak, so they are
        // dropped before the heap is measured.
        host.advance(1000);
        host.forgetRecords();
        analytics->views.clear();
        return test::heapBytesInUse();
    }

    int levels = 0;

private:
    // The cast cuts off the fraction: a draw of 0.99 with a count of 4 gives 3, so the results run
    // from 0 to count - 1.
    int pick(int count) { return static_cast<int>(_random() * count); }

    Point anywhere() {
        const Point spots[] = {PLAY_AGAIN_BUTTON, MUTE_CORNER, {pick(1600) - 800.0, pick(1200) - 600.0}};
        // 0 and 1 pick the button and the corner, one time in twelve each. The other ten values
        // are capped to 2, the random point.
        return onStage(spots[std::min(pick(12), 2)]);
    }

    void doAnything() {
        // Out of 100 actions about 25 press, 30 move, 35 release, 3 resize, 3 change the focus and
        // 4 type a key. Moves and releases also reach fingers that are not down.
        const int kind = pick(100);
        if (kind < 25) {
            host.press(anywhere(), pick(FINGERS));
        } else if (kind < 55) {
            host.move(anywhere(), pick(FINGERS));
        } else if (kind < 90) {
            host.release(anywhere(), pick(FINGERS));
        } else if (kind < 93) {
            // The added 1 keeps both sides above zero. Half of the widths are at most 40, to try
            // very narrow windows.
            host.resize(1 + pick(pick(2) == 0 ? 40 : 3000), 1 + pick(2000));
        } else if (kind < 96) {
            host.setFocus(pick(4) != 0);
        } else {
            // During a pause the key is P, so that the flailing does not spend long in it.
            host.type(PMConfig::PAUSED || pick(4) == 0 ? Keys::P : pick(256));
        }
    }

    void checkCounters() {
        using testing::AllOf, testing::Ge, testing::Le;
        // There is nothing to check until the play screen exists.
        if (findScreen()) {
            EXPECT_THAT(shotsLeft(), testing::Pair(AllOf(Ge(0), Le(2)), AllOf(Ge(0), Le(2))));
            // The menu must be up exactly when both counts of shots are used up.
            EXPECT_EQ(isShown("menu"), hud().shots() + hud().extra() == 0);
            EXPECT_THAT(hud().score(), AllOf(Ge(0), Le(isShown("menu") ? hud().bestScore() : 9999)));
            EXPECT_LE(std::abs(screen().player->groundX()), 620);
            EXPECT_LT(std::abs(screen().graphic->x) + std::abs(screen().graphic->y), 20);
        }
    }

    // The player has a seed of its own, 1000 above the game's, so the same setting repeats the
    // whole run without both drawing the same numbers.
    Random::Source _random = Random::seeded(setting("PITCHMOOR_SOAK_SEED", 1) + 1000);
};

TEST_F(Soak, AnyInputLeavesAGameThatCanBePlayedAndThatDoesNotGrow) {
    // The pools and batches reach their working size in the first rounds.
    constexpr int WARM_UP_ROUNDS = 2;
    constexpr std::size_t HEAP_SLACK_BYTES = 1 << 20;
    const long frames = setting("PITCHMOOR_SOAK_FRAMES", 30000);
    // Turns clock time into frames at 60 a second: 500000 ms are 30000 frames.
    const auto framesPlayed = [] { return Clock::milliseconds() * 60 / 1000; };

    launch();
    std::optional<Census> first;
    std::size_t warmHeap = 0;
    std::size_t heap = 0;
    for (int round = 0; framesPlayed() < frames && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        flail(400);
        calmDownAndStartAnew();
        for (int goal = 0; goal < 3; ++goal, ++levels) {
            scoreGoal();
            waitForNextLevel();
        }
        heap = heapBytes();
        // Rounds 0 and 1 set the mark and so pass by definition. From round 2 on the heap is held
        // against that of round 1.
        warmHeap = round < WARM_UP_ROUNDS ? heap : warmHeap;
        EXPECT_LE(heap, warmHeap + HEAP_SLACK_BYTES);
        // Keeps the census of round 0. It is taken after three levels, at the same point as in the
        // later rounds.
        first = first.value_or(census());
        EXPECT_EQ(census(), *first);
    }
    std::cout << framesPlayed() << " frames, " << levels << " levels scored, heap from " << warmHeap << " to " << heap
              << " bytes\n";
}

} // namespace
} // namespace pm
