#pragma once

#include "platform/physics/Filter.hpp"
#include "platform/physics/Material.hpp"
#include "platform/physics/Polygon.hpp"

#include <variant>

namespace pm::physics {

struct Circle {
    double radius = 0;
    Point centre{};
};

/// One convex part of a body, in the body's own coordinates.
struct Shape {
    std::variant<Circle, Polygon> geometry;
    Material material{};
    Filter filter{};
    /// A sensor stops nothing, and senses dynamic bodies whatever its own filter says.
    bool isSensor = false;
    /// Bodies and rays pass through a fluid.
    bool isFluid = false;

    [[nodiscard]] bool isSolid() const { return !isSensor && !isFluid; }
};

} // namespace pm::physics
