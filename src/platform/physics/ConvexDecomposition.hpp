#pragma once

#include "platform/physics/Polygon.hpp"

#include <vector>

namespace pm::physics {

/// Cuts an outline along vertical lines into trapezoids that cover it, none of them degenerate.
///
/// Upright pieces have tight bounding boxes, so a body on the ground is tested against few of them. And any outline
/// will do: Chipmunk's own decomposition overflows the stack on some of those that tracing and simplifying give.
[[nodiscard]] std::vector<Polygon> convexDecomposition(const Polygon& outline);

} // namespace pm::physics
