// What a frame of play costs. With 100 turf chunks it is to stay within 2% of a 60 Hz frame, 333 microseconds,
// and to grow no faster than the chunks.

#include "Common.hpp"
#include "support/AllocationCounter.hpp"
#include "support/game/GameDriver.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace pm {
namespace {

/// High and slow: the ball stays in the air for longer than the frames that are measured.
constexpr test::Aim LOB{0.5, 0};
constexpr int FRAMES_PER_FLIGHT = 90;
constexpr int FRAMES_BETWEEN_SPRAYS = 20;

/// The services are process-wide, so one game serves all runs.
test::GameDriver& game() {
    static const auto driver = [] {
        auto started = std::make_unique<test::GameDriver>();
        started->start();
        return started;
    }();
    return *driver;
}

/// Builds a course, tears it up as a long rally would, and kicks. The latest sprays are still in the air.
void kickAmongChunks(test::GameDriver& driver, int chunks) {
    GameScreen& screen = driver.screen();
    screen.resetGame();
    for (int thrown = CHUNKS_PER_KICK; thrown < chunks; thrown += CHUNKS_PER_KICK) {
        const double x = -400 + thrown * 37 % 800;
        screen.turf->add(CHUNKS_PER_KICK, x, screen.physics->getGroundYGraphics(x) - 5, 0, *screen.physics);
        driver.host.runFrames(FRAMES_BETWEEN_SPRAYS);
    }
    driver.kick(LOB);
    driver.host.runFrames(2);
    driver.host.draw();
    driver.host.forgetRecords();
}

/// One whole logic frame with the ball in flight, and its batches built and handed to a device that draws nothing.
void playFrame(benchmark::State& state) {
    test::GameDriver& driver = game();
    std::size_t allocations = 0;
    int drawCalls = 0;
    while (state.KeepRunningBatch(FRAMES_PER_FLIGHT)) {
        state.PauseTiming();
        kickAmongChunks(driver, static_cast<int>(state.range()));
        state.ResumeTiming();

        const test::AllocationCounter counter;
        for (int frame = 0; frame < FRAMES_PER_FLIGHT; ++frame) {
            driver.host.runFrames();
            drawCalls = std::max(drawCalls, driver.host.draw());
        }
        allocations += counter.count();
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = drawCalls;
}

BENCHMARK(playFrame)
    ->Name("PlayFrame")
    ->RangeMultiplier(10)
    ->Range(10, 1000)
    ->Iterations(20 * FRAMES_PER_FLIGHT)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pm
