// What showing the game costs the processor, with all threads of the process counted, the graphics driver's among
// them. The yardstick is a bare window of the same size that clears and draws one blended picture over all of it 60
// times a second, under the same renderer, run in turn with the game: `ratio` is the game's cores against the
// yardstick's. The title level and the end menu are each to take at most 2.5 times the yardstick. With the focus away
// nothing moves, and nothing that shows moves under the achievements view held still over the end menu: each is to
// take under 5% of one core. All need a display.
//
// Each also gives the frames that the game presented a second, `framesPerSecond`, and its peak memory, `peakMiB`.
// SDL's software renderer, which SDL falls back to where the display has no OpenGL, is to present as many frames as
// the default renderer at the same size, within 10%.

#include "Common.hpp"
#include "support/TempFolder.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace pm {
namespace {

/// Seconds of play that each program is measured for, after its start.
constexpr const char* SECONDS_OF_PLAY = "1";

constexpr double KIB_PER_MIB = 1024;

/// How the game is shown, and where it is measured.
struct Showing {
    const char* renderer; ///< As SDL names it; empty for SDL's own choice.
    const char* place;    ///< As the title probe names it.
    const char* windowSize = "1280 720";
};

void againstBareWindow(benchmark::State& state, const Showing& showing) {
    const test::TempFolder userData;
    setenv("XDG_DATA_HOME", userData.path().c_str(), 1);
    if (*showing.renderer != '\0') {
        setenv("SDL_RENDER_DRIVER", showing.renderer, 1);
    } else {
        unsetenv("SDL_RENDER_DRIVER");
    }
    const std::string seconds = SECONDS_OF_PLAY;
    const std::string bareArguments = seconds + " " + showing.windowSize;
    const std::string gameArguments = seconds + " " + showing.place + " " + showing.windowSize;

    double bareCores = 0;
    double gameCores = 0;
    double framesPerSecond = 0;
    double peakKiB = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Each prints its cores, its frames presented a second and its peak memory.
        const std::optional<std::vector<double>> bare = runProbe("pitchmoor_probe_drawing", bareArguments);
        const std::optional<std::vector<double>> game = runProbe("pitchmoor_probe_title", gameArguments);
        if (!bare || !game || game->size() < 3) {
            state.SkipWithError("A program did not start");
            break;
        }
        bareCores += bare->front();
        gameCores += (*game)[0];
        framesPerSecond += (*game)[1];
        peakKiB = std::max(peakKiB, (*game)[2]);
    }
    state.counters["bareCores"] = {bareCores, benchmark::Counter::kAvgIterations};
    state.counters["cores"] = {gameCores, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = bareCores > 0 ? gameCores / bareCores : 0;
    state.counters["framesPerSecond"] = {framesPerSecond, benchmark::Counter::kAvgIterations};
    state.counters["peakMiB"] = peakKiB / KIB_PER_MIB;
}

void inTurn(benchmark::internal::Benchmark* drawing) {
    drawing->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(againstBareWindow, title, Showing{"", "title"})->Name("DrawingTitleLevel")->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, away, Showing{"", "away"})->Name("DrawingFocusAway")->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, menu, Showing{"", "menu"})->Name("DrawingEndMenu")->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, view, Showing{"", "view"})->Name("DrawingStillView")->Apply(inTurn);

BENCHMARK_CAPTURE(againstBareWindow, wideTitle, Showing{"", "title", "1920 1080"})
    ->Name("DrawingTitleLevel/1920x1080")
    ->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, wideMenu, Showing{"", "menu", "1920 1080"})
    ->Name("DrawingEndMenu/1920x1080")
    ->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, softwareTitle, Showing{"software", "title"})
    ->Name("DrawingSoftwareTitleLevel")
    ->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, softwareMenu, Showing{"software", "menu"})
    ->Name("DrawingSoftwareEndMenu")
    ->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, softwareWideTitle, Showing{"software", "title", "1920 1080"})
    ->Name("DrawingSoftwareTitleLevel/1920x1080")
    ->Apply(inTurn);
BENCHMARK_CAPTURE(againstBareWindow, softwareWideMenu, Showing{"software", "menu", "1920 1080"})
    ->Name("DrawingSoftwareEndMenu/1920x1080")
    ->Apply(inTurn);

} // namespace
} // namespace pm
