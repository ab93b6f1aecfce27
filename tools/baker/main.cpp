/*
 * Bakes an art folder into an asset folder, and turns an exception into a message and a failing
 * exit status.
 */
#include "tools/baker/Bake.hpp"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: pitchmoor_bake <art folder> <asset folder>\n";
        return EXIT_FAILURE;
    }
    try {
        pm::baker::bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
