/*
 * Searches for seed tables with a cheap made-up test in place of the real checks, so that whole
 * tables can be filled quickly. The cases cover the table's form, its independence from the number
 * of threads, and errors thrown while searching. The last one tries the real checks on two known
 * seeds.
 */
#include "tools/seeds/SeedSearch.hpp"

#include "support/DiagnosticLog.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace pm::seeds {
namespace {

// Passes one seed in seven, such as 3, 10 and 17.
bool isLucky(Seed seed) {
    return seed % 7 == 3;
}

void ignoreProgress(int /*entries*/, int /*tried*/) {}

TEST(SeedSearch, FillsAWellFormedTableWithSeedsThatPass) {
    std::vector<int> progress;

    const auto table = findTable(isLucky, 4, [&](int entries, int) { progress.push_back(entries); });

    EXPECT_THAT(faultsOfForm(table), testing::IsEmpty());
    // The fixed entries are in the table whether or not they pass, so each seed must be lucky or
    // one of them.
    EXPECT_TRUE(std::ranges::all_of(
        table, [fixed = fixedSeeds()](Seed seed) { return isLucky(seed) || std::ranges::count(fixed, seed) == 1; }));
    // Sorted allows repeats, so the reported count of entries may stand still but must not fall.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), TABLE_SIZE);
}

TEST(SeedSearch, TheNumberOfThreadsDoesNotChangeTheTable) {
    EXPECT_EQ(findTable(isLucky, 1, ignoreProgress), findTable(isLucky, 5, ignoreProgress));
}

TEST(SeedSearch, AnErrorInAThreadReachesTheCaller) {
    const auto broken = [](Seed) -> bool { throw std::runtime_error("broken"); };
    EXPECT_THROW((void)findTable(broken, 3, ignoreProgress), std::runtime_error);
}

TEST(SeedSearch, TheRealTestIsTheGeneratorsChecks) {
    const test::DiagnosticLog log;
    EXPECT_TRUE(passesChecks(FIRST_SEEDS[0]));
    EXPECT_FALSE(passesChecks(FIRST_SEEDS[7]));
}

} // namespace
} // namespace pm::seeds
