#pragma once

#include "platform/physics/IsoFunction.hpp"
#include "platform/physics/Polygon.hpp"

#include <vector>

namespace pm::physics {

/// The outer outlines of a function's inside regions, cut off at `bounds`; a hole counts to the region around it.
/// The function is sampled on a grid of cells, and each step of `quality` halves the error of a vertex.
/// Throws `Error` unless the cells have a size.
[[nodiscard]] std::vector<Polygon> marchingSquares(const IsoFunction& function, const Rectangle& bounds, Point cellSize,
                                                   int quality);

} // namespace pm::physics
