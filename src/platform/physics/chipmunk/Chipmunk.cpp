#include "platform/physics/chipmunk/Chipmunk.hpp"

#include <algorithm>

namespace pm::physics {

std::vector<cpVect> toVects(const Polygon& polygon) {
    std::vector<cpVect> vects(polygon.vertices.size());
    std::ranges::transform(polygon.vertices, vects.begin(), toVect);
    return vects;
}

Polygon toPolygon(const cpPolyline& loop) {
    Polygon polygon;
    for (int i = 1; i < loop.count; ++i) {
        polygon.vertices.push_back(toPoint(loop.verts[i - 1]));
    }
    return polygon;
}

double signedArea(const Polygon& polygon) {
    const auto vects = toVects(polygon);
    return cpAreaForPoly(static_cast<int>(vects.size()), vects.data(), 0);
}

} // namespace pm::physics
