/*
 * Makes polygons, measures them and thins out their vertices, leaving the simplification to
 * Chipmunk's polylines.
 */
#include "platform/physics/Polygon.hpp"

#include "platform/core/Handle.hpp"
#include "platform/physics/chipmunk/Chipmunk.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pm::physics {

namespace {

constexpr double SMALLEST_AREA = 1e-6;

using Polyline = Handle<cpPolyline, cpPolylineFree>;

// The first vertex is repeated at the end, which is how Chipmunk knows a closed loop: a rectangle
// gives 5 entries. The vertices lie right behind the header in one block, which comes from
// Chipmunk's allocator because `cpPolylineFree` returns it there.
Polyline toLoop(const Polygon& polygon) {
    auto vects = toVects(polygon);
    vects.push_back(vects.front());

    // Chipmunk has no call that makes a polyline from vertices.
    Polyline loop(static_cast<cpPolyline*>(cpcalloc(1, sizeof(cpPolyline) + vects.size() * sizeof(cpVect))));
    loop->count = loop->capacity = static_cast<int>(vects.size());
    std::ranges::copy(vects, &loop->verts[0]);
    return loop;
}

} // namespace

Polygon Polygon::rectangle(const Rectangle& area) {
    return {{{area.left(), area.top()},
             {area.right(), area.top()},
             {area.right(), area.bottom()},
             {area.left(), area.bottom()}}};
}

// The corners lie on an ellipse: radii of 2 and 1 with 4 sides give about (2, 0), (0, 1), (-2, 0)
// and (0, -1).
Polygon Polygon::regular(double radiusX, double radiusY, int sides) {
    Polygon polygon;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        polygon.vertices.push_back({radiusX * std::cos(angle), radiusY * std::sin(angle)});
    }
    return polygon;
}

double Polygon::area() const {
    return std::abs(signedArea(*this));
}

bool Polygon::isDegenerate() const {
    const double size = area();
    // An area spoilt by infinite or NaN coordinates counts as degenerate too.
    return !std::isfinite(size) || size < SMALLEST_AREA;
}

Polygon Polygon::simplified(double tolerance) const {
    if (isDegenerate()) {
        return *this;
    }
    return toPolygon(*Polyline(cpPolylineSimplifyCurves(toLoop(*this).get(), tolerance)));
}

} // namespace pm::physics
