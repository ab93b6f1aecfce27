#include "tools/baker/Bake.hpp"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: pitchmoor-bake <art folder> <asset folder>\n";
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

/// Read by LeakSanitizer: fontconfig keeps what it knows of the fonts until the process ends.
extern "C" const char*
__lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    return "leak:libfontconfig";
}
