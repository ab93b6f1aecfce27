#pragma once

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace pm::probes {

/// Prints the process's peak memory in KiB and leaves without tidying up, which is no part of a launch.
[[noreturn]] inline void reportAndExit() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    status >> word;
    std::cout << word << std::endl;
    std::_Exit(EXIT_SUCCESS);
}

} // namespace pm::probes
