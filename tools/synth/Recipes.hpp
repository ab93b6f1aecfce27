#pragma once

#include "tools/synth/Dice.hpp"
#include "tools/synth/Mix.hpp"

#include <functional>
#include <string>
#include <vector>

namespace pm::synth {

/// How one sound of the game is made.
struct Recipe {
    std::string name;  ///< Of its file, without the extension.
    double loudnessDb; ///< Of the file. The game plays it at a volume of its own; see docs/sound.md.
    std::function<Mix(Dice&)> compose;

    /// Composes and masters the sound, the same every time.
    [[nodiscard]] Mix render() const;
};

[[nodiscard]] std::vector<Recipe> ballRecipes();
[[nodiscard]] std::vector<Recipe> kickerRecipes();
[[nodiscard]] std::vector<Recipe> cueRecipes();
[[nodiscard]] Recipe crowdRecipe();

[[nodiscard]] std::vector<Recipe> allRecipes();

} // namespace pm::synth
