// What the world costs in a frame of 16,667 microseconds, and what tracing the ground adds to a new level.

#include "Common.hpp"
#include "app/game/Terrain.hpp"
#include "app/game/WorldBodies.hpp"
#include "platform/core/Random.hpp"

#include <benchmark/benchmark.h>

namespace pm {
namespace {

constexpr int UPDATES_PER_KICK = 120;

/// A course on which all turf is thrown up from the start spot, so that it piles up around there.
class Lawn {
public:
    Lawn() {
        silenceDiagnostics();
        Random::setSource(Random::seeded(1));
        _course.generate(CourseGenerator::FALLBACK_SEED);
        _ground = Terrain::traceGround(_course.bitmap());
        WorldBodies::placeCourse(_world, *_ground, CourseGenerator::WIDTH_PIXELS, CourseGenerator::HEIGHT_PIXELS);
        _world.ball = _ball.get();
        WorldBodies::putBallAtStart(*_ball);
        const double x = _ball->position().x / GamePhysics::scale;
        _spot = {x, _world.getGroundYGraphics(x)};
    }

    /// Throws chunks, and runs until the next kick is due.
    void kickUp(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) {
            _chunks.push_back(WorldBodies::throwTurfChunk(_spot, 0, 0.6));
            _world.space.add(*_chunks.back().body);
        }
        for (int i = 0; i < UPDATES_PER_KICK; ++i) {
            _world.update();
        }
    }

private:
    CourseGenerator _course;
    GamePhysics _world;
    std::unique_ptr<physics::Body> _ground;
    std::unique_ptr<physics::Body> _ball = WorldBodies::makeBall();
    std::vector<WorldBodies::TurfChunk> _chunks;
    Point _spot;
};

/// Times the updates that follow a throw onto the chunks that lie there already, and reports the mean of one update.
void measureTurf(benchmark::State& state, std::int64_t lying, std::int64_t fresh) {
    std::optional<Lawn> lawn;
    while (state.KeepRunningBatch(UPDATES_PER_KICK)) {
        state.PauseTiming();
        lawn.emplace();
        for (std::int64_t thrown = 0; thrown < lying; thrown += CHUNKS_PER_KICK) {
            lawn->kickUp(CHUNKS_PER_KICK);
        }
        state.ResumeTiming();
        lawn->kickUp(fresh);
    }
}

/// As in play: the chunks come a kick's worth at a time.
void turfPile(benchmark::State& state) {
    measureTurf(state, state.range(0) - CHUNKS_PER_KICK, CHUNKS_PER_KICK);
}

/// The worst case: all chunks are thrown at once.
void turfBurst(benchmark::State& state) {
    measureTurf(state, 0, state.range(0));
}

void withChunkCounts(benchmark::internal::Benchmark* turf) {
    turf->Arg(100)->Arg(300)->Arg(1000)->Iterations(5 * UPDATES_PER_KICK)->Unit(benchmark::kMicrosecond);
}

void groundTrace(benchmark::State& state) {
    silenceDiagnostics();
    CourseGenerator course;
    course.generate(CourseGenerator::FALLBACK_SEED);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(Terrain::traceGround(course.bitmap()));
    }
}

BENCHMARK(turfPile)->Name("TurfPile")->Apply(withChunkCounts);
BENCHMARK(turfBurst)->Name("TurfBurst")->Apply(withChunkCounts);
BENCHMARK(groundTrace)->Name("GroundTrace")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pm
