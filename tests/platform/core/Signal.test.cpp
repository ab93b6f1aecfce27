/*
 * Checks the order in which a Signal calls its handlers, what handlers may do to it during
 * dispatch, and that a handler lasts as long as its Connection.
 */
#include "platform/core/Signal.hpp"

#include <gtest/gtest.h>

#include <string>

namespace pm {
namespace {

TEST(Signal, CallsByPriorityAndThenInOrderOfAdding) {
    Signal<std::string&> signal;
    const Connection a = signal.add([](std::string& log) { log += 'a'; });
    const Connection once = signal.addOnce([](std::string& log) { log += 'b'; });
    const Connection urgent = signal.add([](std::string& log) { log += 'c'; }, 1);

    std::string log;
    signal.dispatch(log);
    signal.dispatch(log);
    // The first dispatch adds "cab"; the second lacks the handler added once.
    EXPECT_EQ(log, "cabca");
    EXPECT_FALSE(once.isConnected());
    EXPECT_EQ(signal.handlerCount(), 2U);
}

TEST(Signal, HandlersMayAddAndRemoveHandlers) {
    Signal<> signal;
    std::string log;
    Connection second;
    Connection added;
    Connection first = signal.add([&] {
        // The running handler goes on using its captures after this, so its function has to
        // outlive its own removal.
        first.disconnect();
        second.disconnect();
        added = signal.add([&] { log += "added "; });
        log += "first ";
    });
    second = signal.add([&] { log += "second "; });

    signal.dispatch();
    EXPECT_EQ(log, "first ");
    signal.dispatch();
    EXPECT_EQ(log, "first added ");
}

TEST(Signal, HandlerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    // dispatch must come back without touching the destroyed signal or calling second.
    const Connection first = signal->add([&] { signal.reset(); });
    const Connection second = signal->add([] { FAIL() << "called after the signal's end"; });
    signal->dispatch();
    EXPECT_FALSE(second.isConnected());
}

TEST(Signal, HandlerEndsWithItsConnection) {
    Signal<> signal;
    int calls = 0;
    {
        Connection connection = signal.add([&] { calls += 100; });
        // Assigning drops the old connection and with it the handler that adds 100.
        connection = signal.add([&] { ++calls; });
        signal.dispatch();
    }
    signal.dispatch();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace pm
