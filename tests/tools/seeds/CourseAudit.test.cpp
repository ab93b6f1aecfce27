/*
 * Runs the course audit over chosen seeds and checks both its list of faults and its count of
 * passing seeds. Both tests go through one helper, which also checks that progress ends at the
 * full number of seeds.
 */
#include "tools/seeds/CourseAudit.hpp"

#include "app/game/LevelSeeds.hpp"
#include "platform/core/Diagnostics.hpp"

#include <gmock/gmock.h>

namespace pm::seeds {
namespace {

Audit audit(const std::vector<Seed>& seeds) {
    Diagnostics::setSink([](std::string_view) {});
    int done = 0;
    Audit result = auditCourses(seeds, 2, [&](int count) { done = count; });
    EXPECT_EQ(done, std::ssize(seeds));
    return result;
}

TEST(CourseAudit, ASampleOfTheGamesTablePassesWithBodiesThatFitTheirPictures) {
    std::vector<Seed> sample;
    // The table has 11999 entries, so the indices 100, 500 and so on up to 11700 give 30 samples,
    // the count expected below.
    for (std::size_t i = 100; i < levelSeeds().size(); i += 400) {
        sample.push_back(levelSeeds()[i]);
    }

    const Audit result = audit(sample);

    EXPECT_THAT(result.faults, testing::IsEmpty());
    EXPECT_EQ(result.passing, 30);
    EXPECT_GT(result.worstSurfaceErrorPixels, 0);
}

TEST(CourseAudit, OnlyTheFixedEntriesMayFailTheChecks) {
    std::vector<Seed> seeds = fixedSeeds();
    seeds.push_back(2);

    const Audit result = audit(seeds);

    // Seed 2 is the one entry added to the fixed ones. A fixed entry that fails is missing from
    // the passing count but is not listed as a fault.
    EXPECT_THAT(result.faults, testing::ElementsAre("Seed 2 fails the checks"));
    EXPECT_EQ(result.passing, 9);
}

} // namespace
} // namespace pm::seeds
