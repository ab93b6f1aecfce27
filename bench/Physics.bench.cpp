// What the world costs in a frame of 16,667 microseconds, and what tracing the ground adds to a new level.

#include "app/game/Terrain.hpp"
#include "app/game/WorldBodies.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Random.hpp"

#include <benchmark/benchmark.h>

namespace pm {
namespace {

constexpr int CHUNKS_PER_KICK = 10;
constexpr int UPDATES_PER_KICK = 120;

/// A course on which all turf is thrown up from the start spot, so that it piles up around there.
class Lawn {
public:
    Lawn() {
        Diagnostics::setSink([](std::string_view) {});
        Random::setSource(Random::seeded(1));
        _course.generate(CourseGenerator::FALLBACK_SEED);
        _ground = Terrain::traceGround(_course.bitmap());
        WorldBodies::placeCourse(_world, *_ground, CourseGenerator::WIDTH_PIXELS, CourseGenerator::HEIGHT_PIXELS);
        _world.ball = _ball.get();
        WorldBodies::putBallAtStart(*_ball);
        const double x = _ball->position().x / GamePhysics::scale;
        _spot = {x, _world.getGroundYGraphics(x)};
    }

    void throwChunks(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) {
            _chunks.push_back(WorldBodies::throwTurfChunk(_spot, 0, 0.6));
            _world.space.add(*_chunks.back().body);
        }
    }

    void run(int updates) {
        for (int i = 0; i < updates; ++i) {
            _world.update();
        }
    }

    void keepChunks(std::int64_t count) { _chunks.resize(count); }

private:
    CourseGenerator _course;
    GamePhysics _world;
    std::unique_ptr<physics::Body> _ground;
    std::unique_ptr<physics::Body> _ball = WorldBodies::makeBall();
    std::vector<WorldBodies::TurfChunk> _chunks;
    Point _spot;
};

/// Times the two seconds after `fresh` chunks have been thrown onto `lying` ones, and reports the mean per update.
void measureTurf(benchmark::State& state, std::int64_t lying, std::int64_t fresh) {
    Lawn lawn;
    for (std::int64_t thrown = 0; thrown < lying; thrown += CHUNKS_PER_KICK) {
        lawn.throwChunks(CHUNKS_PER_KICK);
        lawn.run(UPDATES_PER_KICK);
    }
    while (state.KeepRunningBatch(UPDATES_PER_KICK)) {
        lawn.throwChunks(fresh);
        lawn.run(UPDATES_PER_KICK);
        lawn.keepChunks(lying);
    }
}

/// As in play: the chunks come a kick's worth at a time.
void turfPile(benchmark::State& state) {
    measureTurf(state, state.range(0) - CHUNKS_PER_KICK, CHUNKS_PER_KICK);
}

/// The worst case: all chunks are in the air at once.
void turfBurst(benchmark::State& state) {
    measureTurf(state, 0, state.range(0));
}

void groundTrace(benchmark::State& state) {
    Diagnostics::setSink([](std::string_view) {});
    CourseGenerator course;
    course.generate(CourseGenerator::FALLBACK_SEED);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(Terrain::traceGround(course.bitmap()));
    }
}

BENCHMARK(turfPile)->Name("TurfPile")->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(turfBurst)->Name("TurfBurst")->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(groundTrace)->Name("GroundTrace")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pm
