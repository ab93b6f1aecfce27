/*
 * Runs the course generator with known seeds and compares its pictures, log lines and state with
 * fixed expectations. A seed is built in numbered steps, and with checks on, an attempt stops at
 * the first step that fails and logs it. Searches draw seeds from the global random source, which
 * drawInTurn replaces with a fixed sequence. The seeds here are tied to the present algorithm and
 * its default thresholds, so a change to either can turn a passing seed into a failing one.
 */
#include "app/game/CourseGenerator.hpp"

#include "app/game/CourseChecks.hpp"
#include "platform/core/Random.hpp"
#include "support/AllocationCounter.hpp"
#include "support/DiagnosticLog.hpp"
#include "support/Pictures.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace pm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Argb WHITE = 0xFFFFFFFF;
constexpr Argb GREEN = 0xFF00FF00;
constexpr Argb GRASS = 0xFF0E872D;
constexpr Argb GRASS_TOP = 0xFF06AA30;

// With checks on and default thresholds the two passing seeds run to the end, and the failing one
// stops at step 11.
constexpr std::int32_t PASSING = 124;
constexpr std::int32_t ALSO_PASSING = 1518353492;
constexpr std::int32_t FAILING = 2;

std::set<Argb> coloursOf(const Bitmap& bitmap) {
    return {bitmap.pixels().begin(), bitmap.pixels().end()};
}

std::uint32_t fingerprintOf(const Bitmap& bitmap) {
    std::uint32_t hash = 0;
    for (const Argb pixel : bitmap.pixels()) {
        // Each pixel is mixed into the result so far, so its place counts as well as its colour.
        // The 1 makes even leading zero pixels change the hash, and unsigned overflow wraps the
        // same way everywhere.
        hash = (hash ^ pixel) * 16777619 + 1;
    }
    return hash;
}

/// The random source gives these indices out of `count` in turn, and then the last one for ever.
void drawInTurn(const std::vector<std::int32_t>& indices, double count) {
    // The half puts a draw in the middle of its share, away from rounding at the edges: index 2 of
    // 3 gives 0.83, and times 3 that is 2.5, cut to 2. The list must not be empty, since its size
    // less one would wrap around.
    Random::setSource(
        [=, turn = std::size_t{0}]() mutable { return (indices[std::min(turn++, indices.size() - 1)] + 0.5) / count; });
}

class CourseGeneratorTest : public testing::Test {
protected:
    test::DiagnosticLog log;
    CourseGenerator generator;
};

// The seed table holds only while this does. After a change that is meant, find the table again with tools/seeds.
TEST_F(CourseGeneratorTest, ASeedAlwaysGivesTheSameCourse) {
    // One generator makes both courses, so the second also shows that nothing of the first is left
    // in it.
    for (const auto& [seed, fingerprint] : {std::pair{1342178147, 585840241U}, {PASSING, 2566768416U}}) {
        generator.generate(seed, true);
        EXPECT_TRUE(generator.isFinished());
        EXPECT_EQ(generator._seed, seed);
        EXPECT_EQ(fingerprintOf(generator.bitmap()), fingerprint) << seed;
    }
}

TEST_F(CourseGeneratorTest, AnAttemptEndsAtTheFirstCheckThatFails) {
    // Pairs of a seed and the step at which its attempt must stop.
    const std::vector<std::pair<std::int32_t, int>> cases = {{2, 11},   {1, 12},   {3, 13},   {41, 14}, {497, 15},
                                                             {207, 16}, {21, 28},  {181, 29}, {51, 30}, {12, 31},
                                                             {103, 40}, {452, 42}, {131, 43}, {27, 44}};
    for (const auto& [seed, step] : cases) {
        log.lines.clear();
        generator.generate(seed, true);

        EXPECT_FALSE(generator.isFinished());
        EXPECT_THAT(log.lines, ElementsAre("Seed: " + std::to_string(seed), "Failed at step: " + std::to_string(step)));
    }
}

TEST_F(CourseGeneratorTest, WithoutChecksEveryAttemptFinishes) {
    // Without the second argument no check stops the attempt. Zero and negative seeds are allowed
    // too.
    for (const std::int32_t seed : {FAILING, 0, -7}) {
        generator.generate(seed);
        EXPECT_TRUE(generator.isFinished()) << seed;
    }
}

TEST_F(CourseGeneratorTest, AFailedAttemptCanBeSteppedOnToItsEnd) {
    generator.generate(27);
    // A copy, because bitmap() refers to the generator's own picture, which the next attempt
    // overwrites.
    const Bitmap whole = generator.bitmap();
    generator.generate(27, true);

    // Seed 27 stops at step 44. The six steps left must end in the same picture as the run without
    // checks, so a failed check may not alter the course.
    for (int step = 45; step <= 50; ++step) {
        EXPECT_FALSE(generator.isFinished());
        EXPECT_TRUE(generator.nextStep(true));
    }

    EXPECT_TRUE(generator.isFinished());
    EXPECT_TRUE(test::samePicture(generator.bitmap(), whole));
}

TEST_F(CourseGeneratorTest, FinishingRaisesTwoMoundsAndColoursTheGround) {
    generator.visual = false;
    generator.generate(PASSING, true);
    const Bitmap plain = generator.bitmap();
    generator.visual = true;
    generator.generate(PASSING, true);
    const Bitmap& course = generator.bitmap();

    EXPECT_THAT(coloursOf(plain), UnorderedElementsAre(WHITE, GREEN));
    EXPECT_THAT(coloursOf(course), UnorderedElementsAre(0, GRASS, GRASS_TOP));
    // Rows count downwards, so a rise of 10 lowers the row number: plain ground at row 500 has its
    // lighter top from 490 and the darker grass from 500. Column 650 lies outside both mounds.
    for (const auto& [column, rise] : {std::pair{200, 10}, {650, 0}, {1150, 10}}) {
        const int top = checkVLine(plain, column, GREEN) - rise;
        EXPECT_EQ(checkVLine(course, column, GRASS_TOP), top) << column;
        EXPECT_EQ(checkVLine(course, column, GRASS), top + 10) << column;
    }
}

TEST_F(CourseGeneratorTest, TheThresholdsShapeTheCourse) {
    const auto airWith = [&](std::uint32_t border, std::uint32_t soften) {
        generator.borderPassThreshold = border;
        generator.softenPassThreshold = soften;
        // Runs without checks, so the course is whole for any thresholds. Its air pixels are 0 and
        // can be counted.
        generator.generate(PASSING);
        return std::ranges::count(generator.bitmap().pixels(), 0);
    };

    EXPECT_GT(airWith(16, 140), airWith(16, 153));
    EXPECT_EQ(airWith(0, 153), 0) << "without borders the noise is one region";
}

TEST_F(CourseGeneratorTest, AFurtherAttemptKeepsTheWorkingMemory) {
    generator.generate(PASSING);
    // Starts counting after the first attempt, which may allocate what it needs.
    const test::AllocationCounter allocations;

    generator.generate(PASSING);

    EXPECT_LE(allocations.count(), 1) << "only the log may grow";
}

TEST_F(CourseGeneratorTest, FlatLevelReplacesTheCourseAndKeepsTheSeed) {
    generator.generate(FAILING, true);

    generator.flatLevel(780);

    // The top layer is 10 rows deep, from 780 to 789, with grass below it.
    const auto expected = [](int, int y) { return y < 780 ? 0 : y < 790 ? GRASS_TOP : GRASS; };
    EXPECT_TRUE(test::samePicture(generator.bitmap(), test::pictureOf(1300, 980, expected)));
    EXPECT_TRUE(generator.isFinished());
    EXPECT_EQ(generator._seed, FAILING);
}

TEST_F(CourseGeneratorTest, AListIsDrawnFromUntilAnEntryPasses) {
    generator.flatLevel(780);
    // Draws the failing entry twice and then the passing one. The 0 is not reached, and the log
    // shows that an entry that failed stays in the list.
    drawInTurn({1, 1, 2, 0}, 3);

    generator.findValidFromList(std::vector{ALSO_PASSING, FAILING, PASSING});

    EXPECT_TRUE(generator.isFinished());
    EXPECT_THAT(log.lines, ElementsAre("Seed: 2", "Failed at step: 11", "Seed: 2", "Failed at step: 11", "Seed: 124"));
}

TEST_F(CourseGeneratorTest, AHopelessListEndsWithAPlayableCourse) {
    for (const auto& list : {std::vector<std::int32_t>{}, std::vector{FAILING}}) {
        // A flat level already counts as finished, so that state alone does not show that a course
        // was found.
        generator.flatLevel(780);
        EXPECT_TRUE(generator.findValidFromList(list));
        const Bitmap found = generator.bitmap();
        EXPECT_TRUE(generator.isFinished());

        // The seed left behind must pass the checks by itself and give the same course again.
        generator.generate(generator._seed, true);
        EXPECT_TRUE(generator.isFinished());
        EXPECT_TRUE(test::samePicture(found, generator.bitmap()));
    }
}

TEST_F(CourseGeneratorTest, AFallbackCourseThatFailsSaysSoAndIsStillFinished) {
    generator.borderPassThreshold = 0; // One region, all ground: every course fails its first check.

    EXPECT_FALSE(generator.findValidFromList(std::vector{PASSING}));

    EXPECT_TRUE(generator.isFinished()) << "the play screen needs a whole course";
    EXPECT_EQ(generator._seed, CourseGenerator::FALLBACK_SEED);
    // Takes the last two lines, as the number of attempts on the list before them is not what is
    // tested.
    const std::vector<std::string> fallback(log.lines.end() - 2, log.lines.end());
    EXPECT_THAT(fallback, ElementsAre("Seed: " + std::to_string(CourseGenerator::FALLBACK_SEED), "Failed at step: 11"));
}

TEST_F(CourseGeneratorTest, ReportsNoSeedWhenNothingPasses) {
    generator.borderPassThreshold = 0;
    EXPECT_THAT(generator.findValidSeeds(1), IsEmpty());
}

TEST_F(CourseGeneratorTest, FindsDistinctSeedsInOrderAndGivesUpOnAStuckSource) {
    // Out of 2147483647 each index stands for the seed of the same value. The failing seed is
    // skipped and the repeated one reported once.
    const std::vector draws = {FAILING, ALSO_PASSING, ALSO_PASSING, FAILING, PASSING};

    drawInTurn(draws, 2147483647);
    EXPECT_THAT(generator.findValidSeeds(1), ElementsAre(ALSO_PASSING));

    // Set anew because the source remembers its place. After the fifth draw it gives the last seed
    // for ever, so a search for three has to stop with two.
    drawInTurn(draws, 2147483647);
    EXPECT_THAT(generator.findValidSeeds(3), ElementsAre(ALSO_PASSING, PASSING));
}

} // namespace
} // namespace pm
