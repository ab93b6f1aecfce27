// What showing the game costs the processor, with all threads of the process counted, the graphics driver's among
// them. The yardstick is a bare window that clears and draws one blended picture over all of it 60 times a second,
// run in turn with the game: `ratio` is the game's cores against the yardstick's. The title level and the end menu are
// each to take at most 2.5 times the yardstick. With the focus away nothing moves, and nothing that shows moves under
// the achievements view held still over the end menu: each is to take under 5% of one core. All need a display.

#include "Common.hpp"
#include "support/TempFolder.hpp"

#include <benchmark/benchmark.h>

namespace pm {
namespace {

/// Seconds of play that each program is measured for, after its start.
constexpr const char* SECONDS_OF_PLAY = "1";

void againstBareWindow(benchmark::State& state, const char* gameArguments) {
    const test::TempFolder userData;
    setenv("XDG_DATA_HOME", userData.path().c_str(), 1);

    double bareCores = 0;
    double gameCores = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::optional<double> bare = runProbe("pitchmoor_probe_drawing", SECONDS_OF_PLAY);
        const std::optional<double> game =
            runProbe("pitchmoor_probe_title", std::string(SECONDS_OF_PLAY) + " " + gameArguments);
        if (!bare || !game) {
            state.SkipWithError("A program did not start");
            break;
        }
        bareCores += *bare;
        gameCores += *game;
    }
    state.counters["bareCores"] = {bareCores, benchmark::Counter::kAvgIterations};
    state.counters["cores"] = {gameCores, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = bareCores > 0 ? gameCores / bareCores : 0;
}

void inTurn(benchmark::internal::Benchmark* drawing) {
    drawing->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(againstBareWindow, title, "")->Name("DrawingTitleLevel")->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, away, "away")->Name("DrawingFocusAway")->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, menu, "menu")->Name("DrawingEndMenu")->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, view, "view")->Name("DrawingStillView")->Apply(inTurn);

} // namespace
} // namespace pm
