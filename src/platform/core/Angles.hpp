#pragma once

#include <numbers>

namespace pm {

/// The CPU display list and the click areas take degrees; all else turns in radians.
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

} // namespace pm
