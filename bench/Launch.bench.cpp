// What starting the game costs. The yardstick is LaunchBareWindow: LaunchTitleLevel is to take at most 3 times as
// long, and at most 2.5 times the memory. Both need a display.

#include "Common.hpp"
#include "support/TempFolder.hpp"

#include <benchmark/benchmark.h>

namespace pm {
namespace {

constexpr double KIB_PER_MIB = 1024;

void launchProbe(benchmark::State& state, const char* program) {
    const test::TempFolder userData;
    setenv("XDG_DATA_HOME", userData.path().c_str(), 1);

    double peakKiB = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::optional<std::vector<double>> reported = runProbe(program);
        if (!reported) {
            state.SkipWithError("The program did not start");
            break;
        }
        peakKiB = reported->front();
    }
    state.counters["peakMiB"] = peakKiB / KIB_PER_MIB;
}

void sideBySide(benchmark::internal::Benchmark* launch) {
    launch->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(launchProbe, window, "pitchmoor_probe_window")->Name("LaunchBareWindow")->Apply(sideBySide);
BENCHMARK_CAPTURE(launchProbe, title, "pitchmoor_probe_title")->Name("LaunchTitleLevel")->Apply(sideBySide);

} // namespace
} // namespace pm
