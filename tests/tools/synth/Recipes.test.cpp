/*
 * Renders every recipe and checks its loudness, to within half a decibel, and its encoded bytes.
 */
#include "tools/synth/Recipes.hpp"

#include "tools/synth/Mastering.hpp"
#include "tools/synth/Mp3.hpp"

#include <gtest/gtest.h>

namespace pm::synth {
namespace {

TEST(Recipes, EverySoundReachesItsLoudnessAndGivesTheSameBytesEveryTime) {
    for (const Recipe& recipe : allRecipes()) {
        const Mix mix = recipe.render();
        EXPECT_NEAR(loudness(mix), recipe.loudnessDb, 0.5) << recipe.name;
        // Rendering again, instead of reusing the mix, catches state that a first run leaves
        // behind.
        EXPECT_TRUE(encodeMp3(mix) == encodeMp3(recipe.render())) << recipe.name;
    }
}

} // namespace
} // namespace pm::synth
