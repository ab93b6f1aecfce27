#include "tools/synth/Recipes.hpp"

#include "tools/synth/Mastering.hpp"

namespace pm::synth {

Mix Recipe::render() const {
    // Seeded by the name, so that a change to one recipe leaves all the others as they are.
    std::uint32_t seed = 0;
    for (const char letter : name) {
        seed = seed * 31 + letter;
    }
    Dice dice(seed);
    return master(compose(dice), loudnessDb);
}

std::vector<Recipe> allRecipes() {
    std::vector<Recipe> recipes = {crowdRecipe()};
    for (const auto& group : {ballRecipes(), kickerRecipes(), cueRecipes()}) {
        recipes.insert(recipes.end(), group.begin(), group.end());
    }
    return recipes;
}

} // namespace pm::synth
