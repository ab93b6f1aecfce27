/*
 * Flies a grid of aims over courses and checks the outcomes in bulk, then throws turf and checks
 * where it settles. The survey tests add pitches to a Survey and read its totals, so a bound
 * speaks for the flights together and not for a single one. The turf test steps a pitch's physics
 * world itself.
 */
#include "tools/flights/Survey.hpp"

#include "app/game/LevelSeeds.hpp"
#include "platform/core/Random.hpp"
#include "support/DiagnosticLog.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace pm::flights {
namespace {

using enum Flight::Ending;

TEST(Survey, TitleCourseCanBeScoredWithOneShot) {
    Pitch pitch(std::nullopt);
    Survey survey;
    survey.add(pitch, gridOfAims(6, 24));
    EXPECT_EQ(survey.coursesScoredInOne, 1);
}

TEST(Survey, FlightsEndOnTheGroundAndCoursesCanBeScored) {
    const test::DiagnosticLog log;
    Survey survey;
    for (const std::int32_t seed : levelSeeds().first(5)) {
        Pitch pitch(seed);
        survey.add(pitch, gridOfAims(4, 24));
    }

    EXPECT_EQ(survey.countEnteringGround(), 0);
    EXPECT_EQ(survey.countEnding(NONE), 0);
    EXPECT_GT(survey.countEnding(STILL), 200);
    // The creeping count may be at most a hundredth of the still one. Multiplying avoids the
    // rounding of a whole-number division.
    EXPECT_LE(survey.countCreeping() * 100, survey.countEnding(STILL));
    // Five is every course that the loop added.
    EXPECT_EQ(survey.coursesScoredWithinTwo, 5);
    EXPECT_GT(std::ranges::max(survey.flights, {}, &Flight::hardestBounce).hardestBounce, 0.95);
}

TEST(Pitch, TurfComesToLieOnTheGround) {
    const test::DiagnosticLog log;
    // A fixed seed makes draws from this source repeat from run to run.
    Random::setSource(Random::seeded(1));
    Pitch pitch(CourseGenerator::FALLBACK_SEED);
    GamePhysics& world = pitch.world;

    // In all directions, and from as deep in the ground as a kick at a lying ball throws it.
    std::vector<WorldBodies::TurfChunk> chunks;
    // This makes 201 chunks, 3 units apart. y grows downwards, so adding 7 starts each one below
    // the surface.
    for (int x = -300; x <= 300; x += 3) {
        chunks.push_back(WorldBodies::throwTurfChunk({1.0 * x, world.getGroundYGraphics(x) + 7}, x, 1));
    }
    for (const auto& chunk : chunks) {
        world.space.add(*chunk.body);
    }
    for (int i = 0; i < 600; ++i) {
        world.update();
    }

    // The velocity must be exactly zero, so a chunk that still creeps after the 600 updates fails.
    // All chunks have left the space before the first ray is cast.
    for (const auto& chunk : chunks) {
        EXPECT_EQ(chunk.body->velocity(), Point{});
        chunk.body->leaveSpace();
    }
    for (const auto& chunk : chunks) {
        // A ray from inside the ground would find no surface this near.
        const auto below = world.space.rayCast(chunk.body->position(), {0, 1}, GamePhysics::filterOnlyGround);
        // A miss must end the test here, because the next line reads the hit.
        ASSERT_TRUE(below);
        EXPECT_LT(below->distance, 50);
    }
}

} // namespace
} // namespace pm::flights
