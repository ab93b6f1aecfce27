// pitchmoor_seeds find FILE:   searches for the level seed table, which takes some minutes, and writes it.
// pitchmoor_seeds verify FILE: checks a table's form, and builds the course and the ground body of every entry.

#include "platform/core/Diagnostics.hpp"
#include "tools/seeds/CourseAudit.hpp"
#include "tools/seeds/Parallel.hpp"
#include "tools/seeds/SeedSearch.hpp"

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

using namespace pm::seeds;

int find(const std::filesystem::path& file) {
    const auto table = findTable(passesChecks, defaultThreadCount(), [](int entries, int tried) {
        std::cerr << '\r' << entries << " of " << TABLE_SIZE << " entries, " << tried << " seeds tried";
    });
    std::cerr << '\n';
    writeTable(file, table);
    return EXIT_SUCCESS;
}

int verify(const std::filesystem::path& file) {
    constexpr int PROGRESS_STEP = 100;

    const auto table = readTable(file);
    const Audit audit = auditCourses(table, defaultThreadCount(), [&](int done) {
        if (done % PROGRESS_STEP == 0 || done == std::ssize(table)) {
            std::cerr << '\r' << done << " of " << table.size() << " courses built";
        }
    });
    std::cerr << '\n';

    auto faults = faultsOfForm(table);
    faults.insert(faults.end(), audit.faults.begin(), audit.faults.end());
    for (const std::string& fault : faults) {
        std::cout << fault << '\n';
    }
    std::cout << audit.passing << " entries pass the checks; their bodies lie at most " << audit.worstSurfaceErrorPixels
              << " pixels off; " << faults.size() << " faults\n";
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc == 3 ? argv[1] : "";
    if (command != "find" && command != "verify") {
        std::cerr << "Usage: pitchmoor_seeds find|verify FILE\n";
        return EXIT_FAILURE;
    }
    try {
        // The generator reports every attempt, and there are a million.
        pm::Diagnostics::setSink([](std::string_view) {});
        return command == "find" ? find(argv[2]) : verify(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
