/*
 * Drives a popup over a bare clip with a clock moved by hand, and reads the outcome from the
 * clip's visibility, alpha, frame label and position. Time has to pass in two steps, first the
 * clock and then the tweens. The viewport is static, so the fixture sets it again for each test.
 */
#include "framework/apis/AchievementPopupCpu.hpp"

#include "framework/resize/ResizableStage.hpp"
#include "support/ManualClock.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

struct AchievementPopupCpuTest : testing::Test {
    test::ManualClock clock;
    display::TimelineClipPtr clip = std::make_shared<display::TimelineClip>();

    AchievementPopupCpuTest() {
        clip->addFrame({});
        clip->addFrame({}, "first");
        clip->addFrame({}, "second");
        ResizableStage::viewport = Rectangle::centred(1280, 720);
    }

    void tickAfter(int milliseconds) {
        clock.advance(milliseconds);
        Tween::tickAll();
    }
};

TEST_F(AchievementPopupCpuTest, QueuedNamesShowForSixSecondsEachInTurn) {
    AchievementPopupCpu popup(clip, AchievementPopupCpu::BOTTOM_CENTER);
    EXPECT_FALSE(clip->visible());
    popup.display("first");
    popup.display("second");
    popup.display("first");

    tickAfter(250);
    EXPECT_DOUBLE_EQ(clip->alpha(), 0.125);
    tickAfter(4750);
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_EQ(clip->currentFrameLabel(), "first");

    // The lower edge moves from 360 to 480, but the name on show stays put. The position is worked
    // out anew when the next name starts at 6000 ms.
    ResizableStage::viewport = Rectangle::centred(1280, 960);
    EXPECT_EQ(clip->position().y, 360);
    tickAfter(1000);
    EXPECT_EQ(clip->currentFrameLabel(), "second");
    EXPECT_EQ(clip->position().y, 480);

    tickAfter(6000);
    EXPECT_EQ(clip->currentFrameLabel(), "first") << "a name may come again";
    EXPECT_EQ(clip->alpha(), 0);
    tickAfter(5999);
    EXPECT_TRUE(clip->visible());
    tickAfter(1);
    EXPECT_FALSE(clip->visible());
}

TEST_F(AchievementPopupCpuTest, OffsetsAreMeasuredInwards) {
    using enum AchievementPopupCpu::Position;
    // The viewport spans -640 to 640 by -360 to 360, so TOP_RIGHT gives 640 - 20 = 620 and -360 +
    // 10 = -350. A centred axis adds the offset as it is, and an unknown position leaves the clip
    // at {1, 1}.
    const std::pair<AchievementPopupCpu::Position, Point> cases[] = {
        {TOP_RIGHT, {620, -350}},
        {MIDDLE_CENTER, {20, 10}},
        {BOTTOM_LEFT, {-620, 350}},
        {AchievementPopupCpu::Position{10}, {1, 1}},
    };
    for (const auto& [position, expected] : cases) {
        clip->setPosition({1, 1});
        AchievementPopupCpu(clip, position, 20, 10).display("first");
        EXPECT_EQ(clip->position(), expected) << static_cast<int>(position);
    }
}

} // namespace
} // namespace pm
