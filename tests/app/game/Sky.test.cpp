/*
 * Checks where the sky's parts land when scattered, with a fixed random source in place of chance
 * so that the positions are known.
 */
#include "platform/core/Random.hpp"
#include "support/game/GameTest.hpp"

namespace pm {
namespace {

struct SkyTest : test::GameTest {
    SkyTest() { startAtTitle(); }
};

struct Part {
    const char* path;
    double y; ///< Design units.
};

void expectAt(const Sky& sky, const Part& part, double x) {
    SCOPED_TRACE(part.path);
    const std::shared_ptr<Point> position = sky.flAnPlayer.getOverridePosition(part.path);
    // Stops here if the part has no override, as the lines below dereference it.
    ASSERT_NE(position, nullptr);
    EXPECT_DOUBLE_EQ(position->x, x);
    EXPECT_DOUBLE_EQ(position->y, part.y);
}

TEST_F(SkyTest, EachScatteringPutsEveryPartSomewhereElseAtItsOwnHeight) {
    Sky& sky = *screen().sky;
    const Part parts[] = {{"mountains", 100}, {"mound1", 50}, {"mound2", 100}, {"cloud1", -285}, {"cloud2", -165}};

    for (const double u : {0.0, 0.75}) {
        Random::setSource([u] { return u; });
        sky.randomize();
        for (const Part& part : parts) {
            SCOPED_TRACE(u);
            // The range is 1200 wide around zero: 0 gives -600 and 0.75 gives 300.
            expectAt(sky, part, 1200 * (u - 0.5));
        }
    }
}

} // namespace
} // namespace pm
