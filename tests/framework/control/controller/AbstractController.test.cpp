/*
 * Checks how a feature turns raw input into a value and how a controller keeps track of changes
 * from frame to frame. Values go in through setValue, and a call to the controller's reset ends
 * the frame, given its length and the total time so far. What counts as just changed, used or at
 * rest therefore depends on the order of these calls.
 */
#include "framework/control/controller/AbstractController.hpp"

#include "support/TestController.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

using test::TestController;

TEST(ControllerFeature, ScalesFromTheEdgeOfTheDeadZoneAndIsOnInOneDirection) {
    const struct {
        double raw;
        bool reverse;
        double value;
        bool on;
    } cases[] = {
        {1, false, 1, true},         {0.2, false, 0, false},     {-0.2, true, 0, false},  {0.36, false, 0.2, false},
        {0.37, false, 0.2125, true}, {-0.6, false, -0.5, false}, {-0.6, true, 0.5, true}, {0.6, true, -0.5, false},
    };
    for (const auto& [raw, reverse, value, on] : cases) {
        ControllerFeature axis(false);
        axis.reverse = reverse;
        axis.setValue(raw);
        EXPECT_NEAR(axis.value(), value, 1e-12) << raw;
        EXPECT_EQ(axis.on(), on) << raw;
    }
}

TEST(ControllerFeature, AnAxisSetsAButtonOnlyFromOutsideItsDeadZone) {
    TestController pad;
    const auto follow = [&](double raw) {
        pad.steer.setValue(raw);
        pad.steer.setToBinary(pad.jump, 0.5, true);
        pad.steer.setToBinary(pad.fire, -0.5, false);
        return std::pair(pad.jump.on(), pad.fire.on());
    };
    EXPECT_EQ(follow(1), std::pair(true, false));
    // A raw 0.1 lies in the dead zone, so both buttons keep their state and jump stays on. The 0.5
    // after it is outside, scales to 0.375 and turns jump off.
    EXPECT_EQ(follow(0.1), std::pair(true, false));
    EXPECT_EQ(follow(0.5), std::pair(false, false));
    EXPECT_EQ(follow(-1), std::pair(false, true));
}

TEST(AbstractController, AChangeLastsUntilTheFrameEndWhichTimesIt) {
    TestController pad;
    pad.reset(0.5, 0.5);
    EXPECT_FALSE(pad.used);
    EXPECT_EQ(pad.jump.timeSincePreviousChange, std::numeric_limits<double>::max());

    pad.jump.setValue(1);
    // Setting the same value again neither cancels the change nor makes a new one.
    pad.jump.setValue(1);
    EXPECT_TRUE(pad.jump.justOn());
    pad.reset(0.25, 0.75);
    pad.jump.setValue(1);

    EXPECT_FALSE(pad.jump.justOn());
    EXPECT_TRUE(pad.used);
    // The feature had never changed before, so the time runs from the start: 0.5 + 0.25.
    EXPECT_EQ(pad.jump.timeSincePreviousChange, 0.75);
    EXPECT_EQ(pad.jump.timeSinceChange, 0);
    EXPECT_EQ(pad.jump.timeOfChange, 0.75);
}

TEST(AbstractController, ConsumingTakesOneChangeOrAllOfThem) {
    TestController pad;
    pad.jump.setValue(1);
    pad.fire.setValue(1);
    pad.steer.setValue(1);

    EXPECT_FALSE(pad.jump.consumeJustOff());
    // The failed consumeJustOff above took nothing. With false this call takes the change of jump
    // alone; the default used on fire below also clears that of steer.
    EXPECT_TRUE(pad.jump.consumeJustOn(false));
    EXPECT_FALSE(pad.jump.consumeJustOn());
    EXPECT_TRUE(pad.fire.consumeJustOn());
    EXPECT_FALSE(pad.steer.changed);

    pad.jump.consume(true);
    EXPECT_FALSE(pad.jump.on() || pad.jump.justOff());
    pad.fire.reset();
    EXPECT_TRUE(pad.fire.consumeJustOff());
}

TEST(AbstractController, ADisabledOneIsZeroedWhichCountsAtTheNextFrameEnd) {
    TestController pad;
    pad.jump.setValue(1);
    // Takes the change made by setValue, which would otherwise make the controller count as used
    // at the first frame end.
    pad.consumeController();
    pad.enabled = false;

    pad.reset(0.1, 0.1);
    EXPECT_TRUE(pad.jump.justOff());
    EXPECT_FALSE(pad.used);
    pad.reset(0.1, 0.2);
    EXPECT_TRUE(pad.used);
}

TEST(AbstractController, OtherButtonsMustBeOffAndAtRestButAxesDoNotCount) {
    TestController pad;
    pad.jump.setValue(1);
    pad.fire.setValue(1);
    pad.steer.setValue(1);
    pad.reset(1, 1);
    // A second frame end makes the changes one second old, so it is fire being on, not its recent
    // change, that fails the check.
    pad.reset(1, 2);
    EXPECT_FALSE(pad.noOtherFeatures(pad.jump));

    pad.fire.setValue(0);
    pad.reset(1, 3);
    // Fire is off but changed only 0.05 ago, which is too recent. The next frame brings it to 0.2,
    // which is long enough.
    pad.reset(0.05, 3.05);
    EXPECT_FALSE(pad.noOtherFeatures(pad.jump));
    pad.reset(0.15, 3.2);
    EXPECT_TRUE(pad.noOtherFeatures(pad.jump));
}

} // namespace
} // namespace pm
