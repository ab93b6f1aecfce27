#pragma once

#include "platform/core/Point.hpp"
#include "platform/physics/Polygon.hpp"

#include <chipmunk/chipmunk.h>

// The hooks into the step need what the accessors do not give, such as the impulse of a single contact point.
#include <chipmunk/chipmunk_structs.h>

extern "C" {
#include <chipmunk/cpMarch.h>
#include <chipmunk/cpPolyline.h>
}

#include <vector>

namespace pm::physics {

[[nodiscard]] inline cpVect toVect(Point point) {
    return {point.x, point.y};
}

[[nodiscard]] inline Point toPoint(cpVect vect) {
    return {vect.x, vect.y};
}

[[nodiscard]] std::vector<cpVect> toVects(const Polygon& polygon);

/// The polygon of a polyline that ends on its first vertex.
[[nodiscard]] Polygon toPolygon(const cpPolyline& loop);

/// Positive for vertices that run clockwise on screen.
[[nodiscard]] double signedArea(const Polygon& polygon);

/// How deep two shapes are in each other; 0 when they are apart.
[[nodiscard]] double overlapOf(const cpShape* a, const cpShape* b);

} // namespace pm::physics
