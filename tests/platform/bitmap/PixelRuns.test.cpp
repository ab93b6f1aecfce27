/*
 * Checks the search for either end of a run of equal pixels, and the walk over the runs of a
 * range.
 */
#include "platform/bitmap/PixelRuns.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

TEST(PixelRuns, FindsBothEndsOfARunOfAnyLengthInAnyPlace) {
    constexpr int SIZE = 100;
    for (int begin = 0; begin < SIZE; ++begin) {
        for (int end = begin + 1; end <= SIZE; ++end) {
            // A single other pixel on each side, which a comparison of whole blocks must not miss.
            std::vector<Argb> line(SIZE, 7);
            if (begin > 0) {
                line[begin - 1] = 6;
            }
            if (end < SIZE) {
                // Differs from 7 in the top bit alone, as 6 does in the lowest.
                line[end] = 0x80000007;
            }
            ASSERT_EQ(runEnd(line, begin), end) << "from " << begin;
            ASSERT_EQ(runBegin(line, end - 1), begin) << "from " << end - 1;
        }
    }
}

TEST(PixelRuns, VisitsRunsInOrderAndCutsThemToTheRange) {
    const std::vector<Argb> line = {1, 1, 1, 2, 3, 3, 3};
    std::vector<std::tuple<int, int, Argb>> runs;

    forEachRun(line, 1, 6, [&](PixelRun run) { runs.emplace_back(run.begin, run.end, run.colour); });

    // The range 1 to 6 cuts the first run from 0..3 and the last from 4..7; ends are exclusive.
    EXPECT_EQ(runs, (decltype(runs){{1, 3, 1}, {3, 4, 2}, {4, 6, 3}}));
}

} // namespace
} // namespace pm
