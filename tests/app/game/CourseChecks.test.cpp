/*
 * Tries the searches that judge a course on small bitmaps with a few ground pixels, where each
 * expected number can be counted by hand.
 */
#include "app/game/CourseChecks.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using testing::ElementsAre;

constexpr Argb AIR = 0xFFFFFFFF;
constexpr Argb GROUND = 0xFF00FF00;

TEST(CourseChecks, LineSearchesGiveTheFirstMatchOrMinusOne) {
    Bitmap course(10, 8, AIR);
    // Covers columns 6 to 9 and rows 3 to 7.
    course.fillRect({6, 3, 4, 5}, GROUND);

    EXPECT_EQ(checkHLine(course, 3, GROUND), 6);
    EXPECT_EQ(checkHLine(course, 2, GROUND), -1);
    EXPECT_EQ(checkVLine(course, 9, GROUND), 3);
    EXPECT_EQ(checkVLine(course, 5, GROUND), -1);
    EXPECT_EQ(checkVLine(course, 5, AIR), 0);
}

TEST(CourseChecks, RunsCountFromTheStartOfALineButNotUpToItsEnd) {
    Bitmap course(20, 20, AIR);
    // Row 1 has air in columns 0 to 2 and 5 to 9, which gives 3 and 5. Column 0 is hit at rows 5,
    // 6 and 12, which gives 5 and 5. The air after the last hit is not counted.
    for (const int place : {3, 4, 10}) {
        course.setPixel(place, 1, GROUND);
        course.setPixel(0, place + 2, GROUND);
    }

    EXPECT_THAT(checkHLineLengths(course, 1, AIR), ElementsAre(3, 5));
    EXPECT_THAT(checkVLineLengths(course, 0, AIR), ElementsAre(5, 5));
    EXPECT_THAT(checkHLineLengths(course, 0, AIR), ElementsAre());
    EXPECT_TRUE(areAnyLessThan(checkHLineLengths(course, 1, AIR), 4));
    EXPECT_FALSE(areAnyLessThan(checkHLineLengths(course, 1, AIR), 3));
}

TEST(CourseChecks, ClearanceLooksAtAStripFromTwentyRowsAboveTheSpot) {
    struct Case {
        int x;
        int y;
        bool isClear;
    };
    // One ground pixel moves around the edge of the strip, which covers columns 20 to 79 and rows
    // 0 to 39 when the ground starts at row 60.
    for (const Case& c :
         {Case{20, 39, false}, Case{79, 0, false}, Case{19, 39, true}, Case{80, 39, true}, Case{20, 40, true}}) {
        Bitmap course(100, 100, AIR);
        course.fillRect({0, 60, 100, 40}, GROUND);
        course.setPixel(c.x, c.y, GROUND);
        EXPECT_EQ(checkClearance(course, 50, 60, GROUND), c.isClear) << c.x << ", " << c.y;
    }
}

TEST(CourseChecks, ClearanceNeedsGroundWithRoomAboveIt) {
    // At 100 the bitmap holds no ground. A top of 21 passes although rows 21 to 39 are ground, so
    // the strip is measured from the ground that is found.
    for (const auto& [top, isClear] : {std::pair{100, false}, {20, false}, {21, true}}) {
        Bitmap course(100, 100, AIR);
        course.fillRect({0, static_cast<double>(top), 100, 100}, GROUND);
        EXPECT_EQ(checkClearance(course, 50, 60, GROUND), isClear) << top;
    }
}

} // namespace
} // namespace pm
