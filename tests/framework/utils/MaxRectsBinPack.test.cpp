/*
 * Checks where the packer puts rectangles and how it keeps its free room. Free rectangles may
 * overlap each other, so an insertion has to update all that it touches and drop those lying
 * inside another. The tests go from single placements, through a full bin and one hand-made choice
 * per heuristic, to a long run whose result is painted into a bitmap and measured.
 */
#include "framework/utils/MaxRectsBinPack.hpp"

#include "platform/core/Random.hpp"
#include "support/Authoring.hpp"
#include "support/DiagnosticLog.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using enum MaxRectsBinPack::Heuristic;
using testing::ElementsAre;

// Gives the overlap of two rectangles. Without an overlap the width or height is zero or negative,
// so the result cannot equal a rectangle that has an area.
Rectangle common(const Rectangle& a, const Rectangle& b) {
    const Point corner{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {corner.x, corner.y, std::min(a.right(), b.right()) - corner.x, std::min(a.bottom(), b.bottom()) - corner.y};
}

TEST(MaxRectsBinPack, SplitsTheFreeRoomAndTurnsOnlyWhenAllowed) {
    MaxRectsBinPack square(100, 100);
    square.insert(30, 30, BestShortSideFit);
    EXPECT_THAT(square.freeRectangles, ElementsAre(Rectangle{0, 30, 100, 70}, Rectangle{30, 0, 70, 100}));
    // Both free rectangles would leave 50 on the short side and 80 on the long one, so their order
    // decides.
    EXPECT_EQ(square.insert(20, 20, BestShortSideFit), (Rectangle{0, 30, 20, 20})) << "the earlier of two equals";

    EXPECT_EQ(MaxRectsBinPack(100, 100).insert(10, 20, BestShortSideFit), (Rectangle{0, 0, 10, 20}));
    // Upright, a height of 100 does not fit into 50, so the result comes back turned, with width
    // and height swapped.
    EXPECT_EQ(MaxRectsBinPack(100, 50).insert(50, 100, BestShortSideFit), (Rectangle{0, 0, 100, 50}));
    EXPECT_EQ(MaxRectsBinPack(100, 50, false).insert(50, 100, BestShortSideFit), Rectangle{});
}

void expectFullBinToRefuseMore(MaxRectsBinPack::Heuristic method) {
    SCOPED_TRACE(static_cast<int>(method));
    MaxRectsBinPack packer(100, 100);
    EXPECT_EQ(packer.insert(100, 100, method), (Rectangle{0, 0, 100, 100}));
    EXPECT_TRUE(packer.freeRectangles.empty());
    // A height of 0 is how insert reports that nothing was placed.
    EXPECT_EQ(packer.insert(1, 1, method).height, 0);
    EXPECT_THAT(packer.usedRectangles, ElementsAre(Rectangle{0, 0, 100, 100}));
    EXPECT_TRUE(packer.freeRectangles.empty());
}

TEST(MaxRectsBinPack, FullBinRefusesMoreAndStaysAsItWas) {
    const test::DiagnosticLog log;
    for (const auto method : {BestShortSideFit, BestLongSideFit, BestAreaFit, BottomLeftRule, ContactPointRule}) {
        expectFullBinToRefuseMore(method);
    }
}

TEST(MaxRectsBinPack, EachHeuristicPicksItsOwnPlace) {
    // For a 10 by 10 item, the first leaves 0 on its short side, the second 4 on its long side,
    // and the third the least area, 176 - 100 = 76. The fourth has the smallest y, and the fifth
    // touches the used rectangle along 5 units.
    const std::vector<Rectangle> free{
        {100, 50, 10, 90}, {200, 50, 14, 14}, {300, 50, 11, 16}, {400, 5, 50, 50}, {500, 200, 50, 50}};
    const test::DiagnosticLog log;
    for (const auto& [method, x] : {std::pair{BestShortSideFit, 100},
                                    {BestLongSideFit, 200},
                                    {BestAreaFit, 300},
                                    {BottomLeftRule, 400},
                                    {ContactPointRule, 500},
                                    {static_cast<MaxRectsBinPack::Heuristic>(5), 0}}) {
        MaxRectsBinPack packer(1000, 1000, false);
        packer.freeRectangles = free;
        packer.usedRectangles = {{490, 195, 10, 10}};
        EXPECT_EQ(packer.insert(10, 10, method).x, x) << static_cast<int>(method);
        // The value 5 matches none of the five heuristics, so nothing is placed and only the
        // preset rectangle remains.
        EXPECT_EQ(packer.usedRectangles.size(), x == 0 ? 1U : 2U);
    }
    EXPECT_THAT(log.lines, ElementsAre("(x=200, y=50, w=10, h=10)"));
}

TEST(MaxRectsBinPack, UsedAndFreeRectanglesTileTheBinWithoutRedundancy) {
    Random::setSource(Random::seeded(7));
    for (const auto method : {BestShortSideFit, BestAreaFit, BottomLeftRule, ContactPointRule}) {
        SCOPED_TRACE(static_cast<int>(method));
        MaxRectsBinPack packer(128, 96);
        for (int i = 0; i < 150; ++i) {
            packer.insert(1 + Random::below(20), 1 + Random::below(20), method);
        }
        Bitmap bin(128, 96);
        for (const Rectangle& free : packer.freeRectangles) {
            bin.fillRect(free, test::GREEN);
            const auto holdsIt = [&](const Rectangle& other) { return common(free, other) == free; };
            // The one match is the rectangle itself; a duplicate or a larger one around it would
            // raise the count to 2.
            EXPECT_EQ(std::ranges::count_if(packer.freeRectangles, holdsIt), 1);
        }
        // Counting pixels takes overlapping free room once. It has to happen before the red is
        // painted, or a used rectangle lying on free room would go unnoticed.
        auto area = static_cast<double>(std::ranges::count(bin.pixels(), test::GREEN));
        for (const Rectangle& used : packer.usedRectangles) {
            bin.fillRect(used, test::RED);
            area += used.width * used.height;
        }
        EXPECT_EQ(std::ranges::count(bin.pixels(), 0U), 0);
        // With every pixel covered, a sum of exactly 12288 means that no used rectangle overlaps
        // another or any free room.
        EXPECT_EQ(area, 128 * 96);
    }
}

} // namespace
} // namespace pm
