#pragma once

#include "tools/seeds/SeedTable.hpp"

#include <functional>

namespace pm::seeds {

/// How far the ground body's surface may lie from the picture's, at the start spot and at the goal.
constexpr double MAX_SURFACE_ERROR_PIXELS = 4;

/// What building the courses of a list of seeds has shown.
struct Audit {
    int passing = 0;
    double worstSurfaceErrorPixels = 0;
    std::vector<std::string> faults; ///< In the order of the list.
};

/// Builds the course of every seed and, if it passes the checks, its ground body. A seed that fails is a fault unless
/// it is one of the fixed entries, and so is a body that strays from its picture. `progress` is told how many are done.
[[nodiscard]] Audit auditCourses(std::span<const Seed> seeds, int threads,
                                 const std::function<void(int done)>& progress);

} // namespace pm::seeds
