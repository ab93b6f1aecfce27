// pitchmoor_synth FOLDER: writes every sound of the game into the folder, as MP3 files.

#include "tools/synth/Mp3.hpp"
#include "tools/synth/Recipes.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

void writeSound(const pm::synth::Recipe& recipe, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / (recipe.name + ".mp3");
    std::ofstream file(path, std::ios::binary);
    // The flush brings out a failed write here, where it can be reported, and not in the
    // destructor, which would swallow it. A file that could not be opened fails the same test.
    if (!(file << pm::asText(pm::synth::encodeMp3(recipe.render())) << std::flush)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: pitchmoor_synth FOLDER\n";
        return EXIT_FAILURE;
    }
    // The first failure ends the run with its message. Sounds written before it stay in the
    // folder.
    try {
        std::filesystem::create_directories(argv[1]);
        for (const auto& recipe : pm::synth::allRecipes()) {
            writeSound(recipe, argv[1]);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
