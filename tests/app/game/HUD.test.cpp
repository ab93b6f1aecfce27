/*
 * Checks the HUD by reading its animation state: which parts are shown, the frame each part is on
 * and how far it has been shifted. Setters are called directly, and frames are run where the
 * display needs time to follow.
 */
#include "support/game/GameTest.hpp"

namespace pm {
namespace {

struct HUDTest : test::GameTest {
    HUDTest() { startAtTitle(); }

    [[nodiscard]] int frameOf(std::string_view path) const { return hud().flAnPlayer.getCurrentFrame(path); }

    // Reads the number back from its digit parts, skipping hidden ones. Frame 1 stands for 0, so
    // the digit is the frame less one.
    [[nodiscard]] std::string numberUnder(const std::string& path) const {
        std::string digits;
        for (const char* part : {".thousands", ".hundreds", ".tens", ".units"}) {
            if (isShown(path + part)) {
                digits += std::to_string(frameOf(path + part) - 1);
            }
        }
        return digits;
    }

    // Applying the transform to the origin leaves just its translation.
    [[nodiscard]] Point shiftOf(std::string_view path) const { return hud().flAnPlayer.getTransform(path)->apply({}); }
};

TEST_F(HUDTest, NumbersDropTheirLeadingZerosAndCloseUp) {
    const struct {
        int score;
        const char* shown;
        // Digits hidden at the front. For 10 that is 2, so the units move left by 60 at the top
        // and the menu's number by 30. Scores above 9999 show as 9999.
        int steps;
    } cases[] = {{1000, "1000", 0}, {0, "0", 3}, {10, "10", 2}, {907, "907", 1}, {12345, "9999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        hud().setScore(c.score);
        EXPECT_EQ(numberUnder("top.score"), c.shown);
        EXPECT_EQ(numberUnder("menu"), c.shown);
        EXPECT_EQ(shiftOf("top.score.units").x, -30 * c.steps);
        EXPECT_EQ(shiftOf("menu.thousands").x, -15 * c.steps);
    }
}

TEST_F(HUDTest, BestIsHiddenAtZeroAndMarkedWhenTheFinalScoreMatchesIt) {
    EXPECT_FALSE(isShown("top.best") || isShown("menu.best"));
    hud().setBestScore(42);
    EXPECT_TRUE(isShown("top.best") && isShown("menu.best"));
    // Frame 2 is the plain best score; frame 1, expected below, marks a final score equal to it.
    EXPECT_EQ(frameOf("menu.best"), 2);

    hud().setScore(42);
    hud().showMenu();
    host.runFrames(10);
    EXPECT_EQ(frameOf("menu.best"), 1);
    EXPECT_EQ(numberUnder("menu.best"), "42");
}

TEST_F(HUDTest, ShotDisplayFollowsBothCounters) {
    const struct {
        int shots;
        int extra;
        // In the order top.par, top.par.shots, top.par.extra.
        std::array<int, 3> frames;
    } cases[] = {{3, 3, {1, 1, 1}}, {1, 0, {1, 2, 3}}, {0, 1, {2, 3, 2}}, {0, 0, {1, 3, 3}}};
    for (const auto& c : cases) {
        hud().setShots(c.shots);
        hud().setExtra(c.extra);
        host.runFrames(10);
        EXPECT_EQ((std::array{frameOf("top.par"), frameOf("top.par.shots"), frameOf("top.par.extra")}), c.frames)
            << c.shots << " and " << c.extra;
    }
}

TEST_F(HUDTest, CelebrationPromisesAnExtraShotOnlyWhileThereIsRoomForOne) {
    for (const int extra : {1, 2, 0}) {
        hud().setExtra(extra);
        hud().showCelebration();
        host.advance(1000);
        // With two extra shots already held there is no room, so the prize stays hidden.
        EXPECT_EQ(isShown("celebration.inner.prize"), extra < 2) << extra;
        host.advance(2000);
    }
}

TEST_F(HUDTest, TopAndBottomPartsKeepToTheViewportsEdges) {
    host.resize(1024, 768);
    host.runFrames();
    // The 120 fits a design of 1280 by 720: a window of 1024 by 768 shows 1280 by 960, which
    // leaves 120 more above and below.
    EXPECT_EQ(shiftOf("top"), (Point{0, -120}));
    EXPECT_EQ(shiftOf("celebration"), (Point{0, -120}));
    EXPECT_EQ(shiftOf("logo"), (Point{1115, 120}));
    EXPECT_EQ(shiftOf("mute").y, 86);
}

TEST_F(HUDTest, HiddenMenuTakesNoTaps) {
    tap({-485, 50});
    EXPECT_THAT(host.openedURLs(), testing::IsEmpty());
}

} // namespace
} // namespace pm
