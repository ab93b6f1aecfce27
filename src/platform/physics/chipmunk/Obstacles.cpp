#include "platform/physics/chipmunk/Obstacles.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace pm::physics {

namespace {

/// How much deeper into an obstacle one step may take a body. It has to enter a little, or no contact is found.
constexpr double ALLOWED_OVERLAP = 2;

/// The directions in which a buried body looks for the open, upwards first.
constexpr std::array<cpVect, 4> WAYS_OUT{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
constexpr double SEARCH_GROWTH = 1.25;

/// A body that lies deeper than this was put out of the way on purpose.
constexpr double LONGEST_WAY_OUT = 250;

bool canStop(const NativeShape& obstacle, const NativeShape& moving) {
    return moving.shape->isSolid() && moving.shape->filter.collidesWith(obstacle.shape->filter);
}

void place(cpBody* body, cpVect centre, double angle) {
    body->p = centre;
    cpBodySetAngle(body, angle);
}

} // namespace

Obstacles::Pose Obstacles::Pose::towards(const Pose& end, double share) const {
    return {cpvlerp(centre, end.centre, share), cpflerp(angle, end.angle, share)};
}

void Obstacles::add(const NativeBody& body) {
    for (const NativeShape& shape : body.shapes()) {
        if (shape.shape->isSolid()) {
            _shapes.push_back(&shape);
        }
    }
    _nearby.reserve(_shapes.size());
}

void Obstacles::remove(const NativeBody& body) {
    std::erase_if(_shapes, [&](const NativeShape* shape) { return shape->body == &body.owner(); });
}

void Obstacles::move(const NativeBody& body, double seconds) {
    cpBody* handle = body.handle();
    const Pose start{handle->p, handle->a};
    cpBodyUpdatePosition(handle, seconds);
    const Pose end{handle->p, handle->a};

    gather(body, cpBBMerge(cpBBNewForCircle(start.centre, body.radius()), cpBBNewForCircle(end.centre, body.radius())));
    if (isBuried(start.centre)) {
        if (const auto open = wayOut(body, start.centre)) {
            place(handle, *open, start.angle);
        }
    } else if (const double share = freeShare(body, start, end); share < 1) {
        const Pose stop = start.towards(end, share);
        place(handle, stop.centre, stop.angle);
    }
}

void Obstacles::gather(const NativeBody& body, cpBB box) {
    _nearby.clear();
    for (const NativeShape* obstacle : _shapes) {
        if (cpBBIntersects(obstacle->handle->bb, box) &&
            std::ranges::any_of(body.shapes(), [&](const NativeShape& shape) { return canStop(*obstacle, shape); })) {
            _nearby.push_back(obstacle);
        }
    }
}

bool Obstacles::isBuried(cpVect point) const {
    return std::ranges::any_of(_nearby, [&](const NativeShape* obstacle) { return obstacle->contains(point); });
}

std::optional<cpVect> Obstacles::wayOut(const NativeBody& body, cpVect centre) {
    double distance = body.radius();
    while (distance < LONGEST_WAY_OUT) {
        for (const cpVect direction : WAYS_OUT) {
            const cpVect point = centre + direction * distance;
            gather(body, cpBBNewForCircle(point, 0));
            if (!isBuried(point)) {
                return point;
            }
        }
        distance *= SEARCH_GROWTH;
    }
    return std::nullopt;
}

double Obstacles::freeShare(const NativeBody& body, const Pose& start, const Pose& end) const {
    const double travel = cpvdist(start.centre, end.centre) + std::abs(end.angle - start.angle) * body.radius();
    if (_nearby.empty() || travel <= ALLOWED_OVERLAP) {
        return 1;
    }

    // The centre stays outside, which also catches an obstacle that the whole move would have jumped.
    double blocked = 1;
    for (const NativeShape* obstacle : _nearby) {
        cpSegmentQueryInfo hit;
        if (cpShapeSegmentQuery(obstacle->handle.get(), start.centre, end.centre, 0, &hit)) {
            blocked = std::min(blocked, hit.alpha);
        }
    }
    const bool isCentreBlocked = blocked < 1;
    const double endOverlap = isCentreBlocked ? INFINITY : overlapAt(body, end);
    if (endOverlap <= ALLOWED_OVERLAP) {
        return 1;
    }
    const double deepest = overlapAt(body, start) + ALLOWED_OVERLAP;
    if (endOverlap <= deepest) {
        return 1;
    }

    // Halving goes on until the last free pose is too near a blocked one to be short of the surface.
    double free = 0;
    while ((blocked - free) * travel > ALLOWED_OVERLAP / 2) {
        const double middle = (free + blocked) / 2;
        (overlapAt(body, start.towards(end, middle)) > deepest ? blocked : free) = middle;
    }
    return free;
}

double Obstacles::overlapAt(const NativeBody& body, const Pose& pose) const {
    const cpTransform transform =
        cpTransformMult(cpTransformRigid(pose.centre, pose.angle), cpTransformTranslate(-body.handle()->cog));
    double overlap = 0;
    for (const NativeShape& shape : body.shapes()) {
        // Chipmunk puts the shape back at the body's own pose before it looks for contacts.
        const cpBB box = cpShapeUpdate(shape.handle.get(), transform);
        for (const NativeShape* obstacle : _nearby) {
            if (cpBBIntersects(obstacle->handle->bb, box) && canStop(*obstacle, shape)) {
                overlap = std::max(overlap, overlapOf(shape.handle.get(), obstacle->handle.get()));
            }
        }
    }
    return overlap;
}

} // namespace pm::physics
