/*
 * Converts between the polygons used here and Chipmunk's arrays of vectors, and measures areas and
 * overlaps with its functions.
 */
#include "platform/physics/chipmunk/Chipmunk.hpp"

#include <algorithm>
#include <span>

namespace pm::physics {

std::vector<cpVect> toVects(const Polygon& polygon) {
    std::vector<cpVect> vects(polygon.vertices.size());
    std::ranges::transform(polygon.vertices, vects.begin(), toVect);
    return vects;
}

Polygon toPolygon(const cpPolyline& loop) {
    Polygon polygon;
    // Leaves out the last vertex, which repeats the first: a loop of 5 gives 4 vertices, and one
    // of 0 or 1 gives none.
    for (int i = 1; i < loop.count; ++i) {
        polygon.vertices.push_back(toPoint(loop.verts[i - 1]));
    }
    return polygon;
}

double signedArea(const Polygon& polygon) {
    const auto vects = toVects(polygon);
    return cpAreaForPoly(static_cast<int>(vects.size()), vects.data(), 0);
}

double overlapOf(const cpShape* a, const cpShape* b) {
    const cpContactPointSet contacts = cpShapesCollide(a, b);
    double overlap = 0;
    for (const auto& point : std::span(contacts.points, contacts.count)) {
        // The normal points from a to b, so a positive product is a depth. With point A at x = 5,
        // point B at x = 3 and the normal (1, 0), it is 2.
        overlap = std::max(overlap, cpvdot(point.pointA - point.pointB, contacts.normal));
    }
    return overlap;
}

} // namespace pm::physics
