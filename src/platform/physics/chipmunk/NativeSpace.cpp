/*
 * Runs a Chipmunk space and hangs the module's own rules on its callbacks. Within `step`, Chipmunk
 * moves each body through `updatePosition`, shows touching pairs to `beforeSolving`, changes
 * speeds in `updateVelocity`, solves, and reports the solved pairs to `afterSolving`. The
 * callbacks are static and find their way back through the user data of the space and of the body.
 * Freezing and thawing at the end wait until Chipmunk's step is over, since a space is locked
 * while it steps.
 */
#include "platform/physics/chipmunk/NativeSpace.hpp"

#include "platform/physics/chipmunk/Seams.hpp"
#include "platform/physics/chipmunk/SurfaceLaws.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace pm::physics {

namespace {

/// Shapes at rest overlap this much, which keeps their contact alive from step to step.
constexpr double RESTING_OVERLAP = 0.5;

constexpr double RAY_LENGTH = 1e6;

/// A ray without any width could slip between two shapes where they share a vertex.
constexpr double RAY_RADIUS = 1e-3;

/// A Chipmunk with assertions prints a banner on standard output when its first space is made.
void discardBanner() {
    // Text that is already buffered must go out before the switch, and the banner must leave the
    // buffer before the switch back, or either would end up in the wrong place.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (output >= 0 && nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        cpSpaceFree(cpSpaceNew());
        std::fflush(stdout);
        dup2(output, STDOUT_FILENO);
    }
    close(nowhere);
    close(output);
}

// The flag makes the banner's detour happen once per process, even when several threads make their
// first space together.
cpSpace* newSpace() {
    static std::once_flag once;
    std::call_once(once, discardBanner);
    return cpSpaceNew();
}

} // namespace

NativeSpace::NativeSpace(const Environment& environment)
    : _environment(environment), _handle(newSpace()), _settler(_handle.get()) {
    cpSpace* space = _handle.get();
    cpSpaceSetUserData(space, this);
    cpSpaceSetGravity(space, toVect(environment.gravity));
    cpSpaceSetCollisionSlop(space, RESTING_OVERLAP);

    // By default a moving shape's box is stretched far ahead, which makes every pair in a spray a candidate.
    cpBBTreeSetVelocityFunc(space->dynamicShapes, [](void*) { return cpvzero; });

    // No shape is given a collision type, so this handler sees every pair.
    cpCollisionHandler* handler = cpSpaceAddCollisionHandler(space, 0, 0);
    handler->preSolveFunc = beforeSolving;
    handler->postSolveFunc = afterSolving;
}

void NativeSpace::add(NativeBody& body) {
    cpBodySetVelocityUpdateFunc(body.handle(), updateVelocity);
    cpBodySetPositionUpdateFunc(body.handle(), updatePosition);
    body.enter(_handle.get());
    // `enter` creates the shapes that `_obstacles` points at, so this has to follow it.
    if (body.owner().type() == BodyType::STATIC) {
        _obstacles.add(body);
    }
}

// The order matters: `disturb` finds the frozen neighbours through the body's shapes, and
// `_obstacles` holds pointers to them, so both come before `leave` destroys the shapes.
void NativeSpace::remove(NativeBody& body) {
    disturb(body);
    _contacts.forget(body.handle());
    _obstacles.remove(body);
    body.leave();
}

void NativeSpace::noteMoved(const NativeBody& body) {
    _contacts.forget(body.handle());
    cpSpaceReindexShapesForBody(_handle.get(), body.handle());
}

void NativeSpace::step(double seconds, int iterations) {
    cpSpaceSetIterations(_handle.get(), iterations);
    _contacts.beginStep();
    cpSpaceStep(_handle.get(), seconds);
    _settler.endStep();
    _contacts.endStep();
}

std::optional<RayHit> NativeSpace::rayCast(Point start, Point direction, cpShapeFilter filter) const {
    std::optional<RayHit> nearest;
    auto consider = [&](const NativeShape& native, cpVect point) {
        // This is a true distance only for a direction of length 1. From (0, 0) to a hit at (5,
        // 0), the direction (1, 0) gives 5 but (2, 0) gives 10.
        const double distance = cpvdot(point - toVect(start), toVect(direction));
        if (native.shape->isSolid() && (!nearest || distance < nearest->distance)) {
            nearest = RayHit{distance, native.body, native.shape};
        }
    };
    // Chipmunk takes a plain function here, so the lambda captures nothing and gets `consider`
    // through `data`. A share of 0 means that the ray starts inside the shape, which is then
    // passed over.
    const auto onHit = [](cpShape* shape, cpVect point, cpVect /*normal*/, cpFloat share, void* data) {
        const bool containsStart = share == 0;
        if (!containsStart) {
            (*static_cast<decltype(consider)*>(data))(NativeShape::of(shape), point);
        }
    };
    cpSpaceSegmentQuery(_handle.get(), toVect(start), toVect(start + direction * RAY_LENGTH), RAY_RADIUS, filter, onHit,
                        &consider);
    return nearest;
}

NativeSpace& NativeSpace::of(const cpSpace* space) {
    return *static_cast<NativeSpace*>(space->userData);
}

void NativeSpace::updateVelocity(cpBody* body, cpVect gravity, cpFloat /*damping*/, cpFloat seconds) {
    const Environment& environment = of(body->space)._environment;
    double& settling = NativeBody::of(body).settling;
    const bool isSlow = cpvlength(body->v) < environment.settlingSpeed;
    // With a settling time of 0.5 s and steps of 0.125 s, four slow steps in a row take this from
    // 0 to 1, and one fast step puts it back to 0. The cap matters, as the settler asks for
    // exactly 1.
    settling = isSlow ? std::min(settling + seconds / environment.settlingSeconds, 1.0) : 0;

    // A drag of 0.5 over 0.1 s leaves 95% of the speed. The floor of 0 keeps a strong drag or a
    // long step from turning the motion round.
    body->v = body->v * std::max(0.0, 1 - environment.linearDrag * seconds) + gravity * seconds;
    body->w *= std::max(0.0, 1 - environment.angularDrag * seconds);
}

void NativeSpace::updatePosition(cpBody* body, cpFloat seconds) {
    of(body->space)._obstacles.move(NativeBody::of(body), seconds);
}

// False drops the pair for this step, and `afterSolving` is then not called for it. Sensors are
// not solved either, so their overlaps have to be noted here. A contact that the seam check passes
// over does not get to dislodge anything.
cpBool NativeSpace::beforeSolving(cpArbiter* arbiter, cpSpace* space, void* /*data*/) {
    if (arbiter->a->sensor || arbiter->b->sensor) {
        of(space)._contacts.noteSensing(arbiter);
        return cpFalse;
    }
    if (!smoothSeam(arbiter) || of(space)._settler.noteDislodging(arbiter)) {
        return cpFalse;
    }
    mixMaterials(arbiter);
    return cpTrue;
}

void NativeSpace::afterSolving(cpArbiter* arbiter, cpSpace* space, void* /*data*/) {
    resistRolling(arbiter);
    of(space)._contacts.noteCollision(arbiter);
}

} // namespace pm::physics
