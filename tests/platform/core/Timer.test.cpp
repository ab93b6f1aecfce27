/*
 * Checks when timers fire, in which order, and how restarting or destroying one cancels its call,
 * with time moved by a ManualClock.
 */
#include "platform/core/Timer.hpp"

#include "platform/core/TimerGroup.hpp"
#include "support/ManualClock.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

TEST(Timer, FiresOnceWhenDueAndEarliestFirst) {
    test::ManualClock clock;
    TimerGroup timers;
    std::string log;
    timers.after(20, [&] { log += 'c'; });
    timers.after(10, [&] { log += 'a'; });
    timers.after(10, [&] { log += 'b'; });

    clock.advance(9);
    EXPECT_EQ(log, "");
    clock.skip(std::chrono::seconds(1));
    Timer::runDue();
    // Must add nothing, as each timer has fired.
    Timer::runDue();
    EXPECT_EQ(log, "abc");
}

TEST(Timer, RestartingOrDestroyingItCancelsTheCall) {
    test::ManualClock clock;
    std::string log;
    Timer restarted;
    auto destroyed = std::make_unique<Timer>();
    restarted.start(1, [&] { log += "replaced "; });
    restarted.start(5, [&] {
        // Both timers are due at 5, and the one started first cancels the other within the same
        // round.
        destroyed.reset();
        log += "kept";
    });
    destroyed->start(5, [&] { log += " destroyed"; });

    clock.advance(10);
    EXPECT_EQ(log, "kept");
    EXPECT_EQ(Timer::pendingCount(), 0U);
}

TEST(Timer, OneThatRestartsItselfWaitsForTheNextRound) {
    const test::ManualClock clock;
    Timer timer;
    int calls = 0;
    const std::function<void()> again = [&] {
        ++calls;
        // Due at once; were it run in the same round, runDue would not end.
        timer.start(0, again);
    };
    timer.start(0, again);
    Timer::runDue();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace pm
