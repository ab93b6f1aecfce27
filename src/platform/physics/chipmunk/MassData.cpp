/*
 * Adds up mass, centre and moment of inertia over a body's shapes, one shape at a time. Each
 * moment is about the centre of what it describes, and shapes that overlap count in full.
 */
#include "platform/physics/chipmunk/MassData.hpp"

#include "platform/physics/chipmunk/Chipmunk.hpp"

namespace pm::physics {

namespace {

constexpr double AREA_OF_UNIT_MASS = 1000;

MassData massOf(const Circle& circle, double massPerArea) {
    const double mass = cpAreaForCircle(0, circle.radius) * massPerArea;
    return {mass, circle.centre, cpMomentForCircle(mass, 0, circle.radius, cpvzero)};
}

MassData massOf(const Polygon& polygon, double massPerArea) {
    const auto vects = toVects(polygon);
    const int count = static_cast<int>(vects.size());
    const double mass = polygon.area() * massPerArea;
    const cpVect centre = cpCentroidForPoly(count, vects.data());
    // Shifting the vertices by the negated centroid gives the moment about the centroid rather
    // than the body's origin.
    return {mass, toPoint(centre), cpMomentForPoly(mass, count, vects.data(), cpvneg(centre), 0)};
}

MassData combined(const MassData& a, const MassData& b) {
    const double mass = a.mass + b.mass;
    // Without mass there is no centre to weigh, and the share would be 0 / 0.
    if (mass <= 0) {
        return {};
    }
    const double shareOfB = b.mass / mass;
    const Point offset = b.centre - a.centre;
    // Masses 1 and 3 at a distance of 4 have their centre 3 away from the first. The distance adds
    // 1 * 0.75 * 16 = 12 to the moment, the same as 1 * 9 + 3 * 1.
    return {mass, a.centre + offset * shareOfB, a.moment + b.moment + a.mass * shareOfB * cpvlengthsq(toVect(offset))};
}

} // namespace

MassData MassData::of(std::span<const Shape> shapes) {
    MassData total;
    for (const Shape& shape : shapes) {
        const double massPerArea = shape.material.density / AREA_OF_UNIT_MASS;
        const auto weigh = [&](const auto& geometry) { return massOf(geometry, massPerArea); };
        total = combined(total, std::visit(weigh, shape.geometry));
    }
    return total;
}

} // namespace pm::physics
