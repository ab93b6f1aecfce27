#include "platform/physics/chipmunk/Seams.hpp"

#include "platform/physics/chipmunk/NativeBody.hpp"

#include <cmath>

namespace pm::physics {

namespace {

/// How far to the sides of a point, and how far above it, the open is looked for. The slope is half a degree.
constexpr double PROBE_ASIDE = 0.1;
constexpr double PROBE_ABOVE = 0.001;

bool isStaticPolygon(const cpShape* shape) {
    const NativeShape& native = NativeShape::of(shape);
    return native.body->type() == BodyType::STATIC && std::holds_alternative<Polygon>(native.shape->geometry);
}

/// The piece that covers a point of another, or null on the true surface: there the tangent is free to both sides.
const cpShape* coverOf(const cpShape* piece, cpVect point, cpVect normal) {
    const cpVect above = point + normal * PROBE_ABOVE;
    const cpVect aside = cpvperp(normal) * PROBE_ASIDE;
    for (const NativeShape& other : NativeBody::of(piece->body).shapes()) {
        const bool isNeighbour = other.handle.get() != piece && other.shape->isSolid();
        if (isNeighbour && (other.contains(above + aside) || other.contains(above - aside))) {
            return other.handle.get();
        }
    }
    return nullptr;
}

/// Of two contact points, the one that stands out is the corner that the normal comes from. Level ones lie on a side.
cpVect sourceOfNormal(cpVect first, cpVect last, cpVect normal) {
    const double rise = cpvdot(last - first, normal);
    if (std::abs(rise) < PROBE_ABOVE) {
        return cpvlerp(first, last, 0.5);
    }
    return rise > 0 ? last : first;
}

/// The normal of the piece's uncovered side that is nearest to a point, or `fallback` if it has none.
cpVect surfaceNormal(const cpShape* piece, cpVect point, cpVect fallback) {
    const auto corner = [&](int i) { return cpBodyLocalToWorld(piece->body, cpPolyShapeGetVert(piece, i)); };
    const int count = cpPolyShapeGetCount(piece);
    cpVect nearestNormal = fallback;
    double nearest = INFINITY;
    for (int i = 0; i < count; ++i) {
        const cpVect from = corner(i);
        const cpVect to = corner((i + 1) % count);
        const cpVect normal = cpvnormalize(cpvrperp(to - from));
        // The probes keep clear of the side's ends, where the next side begins.
        const cpVect onSide = cpvlerpconst(cpClosetPointOnSegment(point, from, to), cpvlerp(from, to, 0.5), 1);
        if (const double distance = cpvdist(point, onSide); distance < nearest && !coverOf(piece, onSide, normal)) {
            nearest = distance;
            nearestNormal = normal;
        }
    }
    return nearestNormal;
}

} // namespace

bool smoothSeam(cpArbiter* arbiter) {
    const bool isFirst = isStaticPolygon(arbiter->a);
    if (!isFirst && !isStaticPolygon(arbiter->b)) {
        return true;
    }
    const cpShape* piece = isFirst ? arbiter->a : arbiter->b;
    const auto pointOf = [&](const cpContact& contact) { return piece->body->p + (isFirst ? contact.r1 : contact.r2); };
    const double outwards = isFirst ? 1 : -1;

    const cpVect normal = arbiter->n * outwards;
    const cpVect point =
        sourceOfNormal(pointOf(arbiter->contacts[0]), pointOf(arbiter->contacts[arbiter->count - 1]), normal);
    if (const cpShape* cover = coverOf(piece, point, normal)) {
        // The deepest contact is always kept, so a body never loses all its support.
        const cpShape* visitor = isFirst ? arbiter->b : arbiter->a;
        if (overlapOf(visitor, cover) > overlapOf(visitor, piece)) {
            return false;
        }
        arbiter->n = surfaceNormal(piece, point, normal) * outwards;
    }
    return true;
}

} // namespace pm::physics
