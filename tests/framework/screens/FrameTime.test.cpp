/*
 * Steps a hand-driven clock and checks the frame difference: 5000 ms between two updates count in
 * full, while the first update, one with no time passed and the first after a reset give 1.
 */
#include "framework/screens/FrameTime.hpp"

#include "support/ManualClock.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

TEST(FrameTime, MeasuresAtLeastOneMillisecondAndNotAcrossAReset) {
    test::ManualClock clock;
    const auto measureAfter = [&](int milliseconds) {
        clock.advance(milliseconds);
        FrameTime::update();
        return FrameTime::timeDiffInt();
    };
    // Taking off the clock's own start puts it at 250 ms, which timeNum gives as 0.25 seconds.
    EXPECT_EQ(measureAfter(250 - test::ManualClock::START_MS), 1);
    EXPECT_EQ(FrameTime::timeNum(), 0.25);
    EXPECT_EQ(measureAfter(0), 1);
    EXPECT_EQ(measureAfter(5000), 5000);
    EXPECT_EQ(FrameTime::timeDiffNum(), 5);
    FrameTime::reset();
    EXPECT_EQ(measureAfter(5000), 1);
}

} // namespace
} // namespace pm
