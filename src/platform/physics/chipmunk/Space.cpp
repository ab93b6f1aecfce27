/*
 * Keeps the lists of bodies and joints, and passes the simulation itself on to `NativeSpace`. A
 * joint may be added before its bodies: whenever a body comes in, the joints that hold it try to
 * engage again, and they disengage before it goes.
 */
#include "platform/physics/Space.hpp"

#include "platform/physics/Error.hpp"
#include "platform/physics/chipmunk/NativeSpace.hpp"

#include <cmath>

namespace pm::physics {

Space::Space(const Environment& environment) : _native(std::make_unique<NativeSpace>(environment)) {
    _world._space = this;
    engage(_world);
}

Space::~Space() {
    // Each `remove` takes its entry off the list, which is what ends these loops. `_world` is in
    // no list and goes last.
    while (!_joints.empty()) {
        remove(*_joints.back());
    }
    while (!_bodies.empty()) {
        remove(*_bodies.back());
    }
    remove(_world);
}

void Space::add(Body& body) {
    body.leaveSpace();
    _bodies.push_back(&body);
    // Must be set before `engage`, because a joint compares its bodies' space with its own.
    body._space = this;
    engage(body);
}

void Space::remove(Body& body) {
    disengage(body);
    body._space = nullptr;
    std::erase(_bodies, &body);
}

void Space::add(PivotJoint& joint) {
    if (joint._space) {
        joint._space->remove(joint);
    }
    _joints.push_back(&joint);
    joint._space = this;
    joint.engage();
}

void Space::remove(PivotJoint& joint) {
    joint.disengage();
    joint._space = nullptr;
    std::erase(_joints, &joint);
}

void Space::engage(Body& body) {
    _native->add(*body._native);
    for (PivotJoint* joint : _joints) {
        if (joint->holds(body)) {
            joint->engage();
        }
    }
}

// The joints stay in `_joints`, so they engage again if the body comes back.
void Space::disengage(Body& body) {
    for (PivotJoint* joint : _joints) {
        if (joint->holds(body)) {
            joint->disengage();
        }
    }
    _native->remove(*body._native);
}

void Space::disturb(Body& body) {
    _native->disturb(*body._native);
}

void Space::noteMoved(Body& body) {
    _native->noteMoved(*body._native);
}

Signal<const Contact&>& Space::on(ContactEvent event, CallbackType first, CallbackType second) {
    return _native->contacts().signal(event, first, second);
}

void Space::step(double seconds, int iterations) {
    // NaN fails the first test; the two comparisons alone would let it through.
    if (!std::isfinite(seconds) || seconds <= 0 || iterations <= 0) {
        throw Error("A step of the physics space needs a time and a number of iterations above 0");
    }
    ++_stepCount;
    _native->step(seconds, iterations);
}

std::optional<RayHit> Space::rayCast(Point start, Point direction, std::optional<Filter> filter) const {
    return _native->rayCast(start, direction, filter ? toShapeFilter(*filter) : CP_SHAPE_FILTER_ALL);
}

} // namespace pm::physics
