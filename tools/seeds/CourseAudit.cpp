/*
 * Builds courses on several threads and measures, at two columns, how far the physics ground lies
 * from the drawn one. Each result waits in the slot of its seed until all threads have ended. Only
 * then does one thread turn the slots into counts and faults, which keeps these in list order.
 */
#include "tools/seeds/CourseAudit.hpp"

#include "app/game/Terrain.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/physics/Space.hpp"
#include "tools/seeds/Parallel.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace pm::seeds {
namespace {

// Compares the picture's first non-zero pixel with the distance a ray falls from the top edge
// before it hits the body. A pixel at row 200 and a hit at 203.5 give 3.5. A ray that hits nothing
// counts as the full height of the picture.
double surfaceErrorAt(int column, const Bitmap& course, const physics::Space& space) {
    int top = 0;
    while (top < course.height() && course.pixel(column, top) == 0) {
        ++top;
    }
    const auto hit = space.rayCast({static_cast<double>(column), 0}, {0, 1});
    return hit ? std::abs(hit->distance - top) : course.height();
}

/// None when the course fails the checks.
std::optional<double> surfaceErrorOf(Seed seed) {
    // One generator for each thread, since a run leaves its result in the generator.
    thread_local CourseGenerator generator;
    generator.generate(seed, true);
    if (!generator.isFinished()) {
        return std::nullopt;
    }

    const auto ground = Terrain::traceGround(generator.bitmap());
    physics::Space space;
    space.add(*ground);
    return std::max(surfaceErrorAt(CourseGenerator::START_COLUMN, generator.bitmap(), space),
                    surfaceErrorAt(CourseGenerator::GOAL_COLUMN, generator.bitmap(), space));
}

void record(Audit& audit, Seed seed, std::optional<double> surfaceError) {
    const std::string name = "Seed " + std::to_string(seed);
    if (!surfaceError) {
        // A fixed seed that fails adds neither a fault nor a pass.
        if (std::ranges::count(fixedSeeds(), seed) == 0) {
            audit.faults.push_back(name + " fails the checks");
        }
        return;
    }

    ++audit.passing;
    audit.worstSurfaceErrorPixels = std::max(audit.worstSurfaceErrorPixels, *surfaceError);
    if (*surfaceError > MAX_SURFACE_ERROR_PIXELS) {
        audit.faults.push_back(name + " has a body " + numberText(*surfaceError) + " pixels off its picture");
    }
}

} // namespace

Audit auditCourses(std::span<const Seed> seeds, int threads, const std::function<void(int done)>& progress) {
    std::vector<std::optional<double>> surfaceErrors(seeds.size());
    std::mutex progressMutex;
    int done = 0;
    forEachInParallel(seeds.size(), threads, [&](std::size_t i) {
        surfaceErrors[i] = surfaceErrorOf(seeds[i]);
        // The lock covers the count and the call, so `progress` sees 1, 2, 3 in order and never
        // runs twice at once.
        const std::scoped_lock lock(progressMutex);
        progress(++done);
    });

    Audit audit;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        record(audit, seeds[i], surfaceErrors[i]);
    }
    return audit;
}

} // namespace pm::seeds
