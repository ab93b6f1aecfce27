#pragma once

#include <sys/resource.h>

#include <chrono>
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

/// The processor time of all the process's threads, the graphics driver's among them, against the time that passes.
class CoreMeter {
public:
    CoreMeter() : _startProcessor(processorSeconds()), _start(std::chrono::steady_clock::now()) {}

    [[nodiscard]] double elapsedSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

    /// Prints how many cores were kept busy on average, and leaves as `reportAndExit` does.
    [[noreturn]] void reportAndExit() const {
        const double elapsed = elapsedSeconds();
        std::cout << (processorSeconds() - _startProcessor) / elapsed << std::endl;
        std::_Exit(EXIT_SUCCESS);
    }

private:
    static double processorSeconds() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        constexpr double MICROSECONDS_PER_SECOND = 1e6;
        const auto seconds = [](const timeval& time) {
            return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / MICROSECONDS_PER_SECOND;
        };
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }

    double _startProcessor;
    std::chrono::steady_clock::time_point _start;
};

/// The seconds of play that a probe measures: its first argument.
inline double secondsToPlay(int argc, char** argv) {
    return argc > 1 ? std::atof(argv[1]) : 0;
}

} // namespace pm::probes
