/*
 * Checks a tween's easing, the passing of leftover time between its stretches and its replacement
 * from within its own call.
 */
#include "platform/core/Tween.hpp"

#include "support/ManualClock.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

struct TweenTest : testing::Test {
    test::ManualClock clock;
    double value = -1;
    std::function<void(double)> setValue = [this](double newValue) { value = newValue; };

    void tickAfter(int milliseconds) {
        clock.advance(milliseconds);
        // Tweens move on when ticked, so the clock has to be set first.
        Tween::tickAll();
    }
};

TEST_F(TweenTest, FollowsItsEasing) {
    using enum Easing;
    // Over 16 units, QUAD_IN at a quarter gives 0.25 * 0.25 * 16 = 1, and QUAD_OUT mirrors it: (1
    // - 0.75 * 0.75) * 16 = 7.
    const struct {
        Easing easing;
        double atQuarter;
        double atThreeQuarters;
    } cases[] = {{LINEAR, 4, 12}, {QUAD_IN, 1, 9}, {QUAD_OUT, 7, 15}, {QUAD_IN_OUT, 2, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.easing));
        const Tween tween = Tween().change(0, 16, 1, c.easing, setValue).play();
        tickAfter(250);
        EXPECT_DOUBLE_EQ(value, c.atQuarter);
        tickAfter(500);
        EXPECT_DOUBLE_EQ(value, c.atThreeQuarters);
        tickAfter(500);
        EXPECT_EQ(value, 16);
        EXPECT_FALSE(tween.isPlaying());
    }
}

TEST_F(TweenTest, CarriesTimeOverFromOneStretchToTheNext) {
    const Tween tween = Tween().wait(1).change(0, 10, 1, Easing::LINEAR, setValue).play();
    // Of 1500 ms the wait takes 1000, leaving half of the change.
    tickAfter(1500);
    EXPECT_DOUBLE_EQ(value, 5);
}

TEST_F(TweenTest, OwnCallMayReplaceIt) {
    Tween tween;
    // The assignment replaces the tween whose call is running, so the second call must not follow.
    tween = Tween()
                .call([&] { tween = Tween().change(0, 10, 1, Easing::LINEAR, setValue).play(); })
                .call([] { FAIL() << "the replaced tween went on"; })
                .play();
    tickAfter(0);
    tickAfter(100);
    EXPECT_DOUBLE_EQ(value, 1);
}

} // namespace
} // namespace pm
