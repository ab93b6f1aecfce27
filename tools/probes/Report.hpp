#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace pm::probes {

/// Frames that have reached the window: each probe counts its own.
inline long framesPresented = 0;

/// The process's peak memory in KiB.
inline long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    long kib = 0;
    status >> kib;
    return kib;
}

/// Prints the process's peak memory in KiB and leaves without tidying up, which is no part of a launch.
[[noreturn]] inline void reportAndExit() {
    std::cout << peakKiB() << std::endl;
    std::_Exit(EXIT_SUCCESS);
}

/// The processor time of all the process's threads, the graphics driver's among them, against the time that passes.
class CoreMeter {
public:
    CoreMeter()
        : _startProcessor(processorSeconds()),
          _startFrames(framesPresented),
          _start(std::chrono::steady_clock::now()) {}

    [[nodiscard]] double elapsedSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

    /// Prints how many cores were kept busy on average, how many frames were presented a second, and the peak memory
    /// in KiB, and leaves as `reportAndExit` does.
    [[noreturn]] void reportAndExit() const {
        const double elapsed = elapsedSeconds();
        std::cout << (processorSeconds() - _startProcessor) / elapsed << ' '
                  << static_cast<double>(framesPresented - _startFrames) / elapsed << ' ' << peakKiB() << std::endl;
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
    long _startFrames;
    std::chrono::steady_clock::time_point _start;
};

/// The seconds of play that a probe measures: its first argument.
inline double secondsToPlay(int argc, char** argv) {
    return argc > 1 ? std::atof(argv[1]) : 0;
}

/// A window's size in pixels.
struct WindowSize {
    int width = 1280;
    int height = 720;
};

/// The window's size, from the two arguments from this one on, when they are given.
inline WindowSize windowSize(int argc, char** argv, int first) {
    return argc > first + 1 ? WindowSize{std::atoi(argv[first]), std::atoi(argv[first + 1])} : WindowSize{};
}

} // namespace pm::probes
