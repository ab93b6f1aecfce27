#pragma once

#include "platform/core/Point.hpp"
#include "platform/core/Rectangle.hpp"

#include <vector>

namespace pm::physics {

/// A closed outline. Its vertices may run either way round.
struct Polygon {
    std::vector<Point> vertices;

    [[nodiscard]] static Polygon rectangle(const Rectangle& area);

    /// Inscribed in an ellipse around the origin, with vertices at equal steps of the angle from 0.
    [[nodiscard]] static Polygon regular(double radiusX, double radiusY, int sides);

    [[nodiscard]] double area() const;

    /// True when no area is left to speak of.
    [[nodiscard]] bool isDegenerate() const;

    /// An outline of fewer vertices that stays within `tolerance` of this one.
    [[nodiscard]] Polygon simplified(double tolerance) const;
};

} // namespace pm::physics
