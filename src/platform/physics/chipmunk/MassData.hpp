#pragma once

#include "platform/physics/Shape.hpp"

#include <span>

namespace pm::physics {

/// How much a set of shapes weighs, and how that is spread.
struct MassData {
    double mass = 0;
    Point centre{};
    /// The moment of inertia about the centre.
    double moment = 0;

    [[nodiscard]] static MassData of(std::span<const Shape> shapes);
};

} // namespace pm::physics
