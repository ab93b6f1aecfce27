// What a new level costs. The yardstick is CourseCopy, which makes the figures comparable between machines:
// LevelBuild is to stay within 64 times it.

#include "Common.hpp"
#include "app/game/Terrain.hpp"

#include <benchmark/benchmark.h>

#include <cstring>

namespace pm {
namespace {

constexpr std::int32_t PASSING_SEED = 1342178147;

/// One plain copy of the course bitmap.
void courseCopy(benchmark::State& state) {
    const Bitmap source(Terrain::WIDTH_PIXELS, Terrain::HEIGHT_PIXELS, 0xFF0E872D);
    Bitmap target(Terrain::WIDTH_PIXELS, Terrain::HEIGHT_PIXELS);
    for ([[maybe_unused]] auto iteration : state) {
        std::memcpy(target.pixels().data(), source.pixels().data(), source.pixels().size_bytes());
        benchmark::DoNotOptimize(target.pixels().data());
        benchmark::ClobberMemory();
    }
}

/// From a seed through all the steps and checks to the finished body.
void levelBuild(benchmark::State& state) {
    silenceDiagnostics();
    Terrain terrain;
    for ([[maybe_unused]] auto iteration : state) {
        terrain.generate(PASSING_SEED, true);
        benchmark::DoNotOptimize(Terrain::traceGround(terrain.bitmap()));
    }
    if (!terrain.isFinished()) {
        state.SkipWithError("The seed no longer passes the checks");
    }
}

/// Smoothing the course on its way to the GPU.
void coursePicture(benchmark::State& state) {
    silenceDiagnostics();
    Terrain terrain;
    terrain.generate(PASSING_SEED);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(terrain.picture());
    }
}

BENCHMARK(courseCopy)->Name("CourseCopy")->Unit(benchmark::kMicrosecond);
BENCHMARK(levelBuild)->Name("LevelBuild")->Unit(benchmark::kMicrosecond);
BENCHMARK(coursePicture)->Name("CoursePicture")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pm
