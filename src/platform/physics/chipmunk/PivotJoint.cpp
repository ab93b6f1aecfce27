/*
 * Holds two bodies together at an anchor on each, through a Chipmunk constraint that exists only
 * while the joint is active and both bodies are in its space. Each change of an anchor or of the
 * active state goes through `engage`, which builds the constraint anew.
 */
#include "platform/physics/PivotJoint.hpp"

#include "platform/physics/Space.hpp"
#include "platform/physics/chipmunk/NativeBody.hpp"

namespace pm::physics {

struct PivotJoint::Native {
    Handle<cpConstraint, cpConstraintFree> handle;
};

PivotJoint::PivotJoint(Anchor first, Anchor second, double maxForce)
    : _first(first), _second(second), _maxForce(maxForce), _native(std::make_unique<Native>()) {}

PivotJoint::~PivotJoint() {
    if (_space) {
        _space->remove(*this);
    }
}

void PivotJoint::setFirst(Anchor anchor) {
    _first = anchor;
    engage();
}

void PivotJoint::setActive(bool isActive) {
    _isActive = isActive;
    engage();
}

// Can be called at any time: the old constraint goes first, so there is at most one.
void PivotJoint::engage() {
    disengage();
    const auto isPresent = [this](const Body* body) { return body && body->space() == _space; };
    if (!_isActive || !_space || !isPresent(_first.body) || !isPresent(_second.body)) {
        return;
    }
    // Chipmunk aborts on a joint that has nothing to move.
    if (_first.body->type() == BodyType::STATIC && _second.body->type() == BodyType::STATIC) {
        return;
    }

    // A frozen body is static to Chipmunk although its `type()` is not, so both are thawed before
    // they are joined.
    _first.body->disturb();
    _second.body->disturb();
    cpBody* first = _first.body->_native->handle();
    cpBody* second = _second.body->_native->handle();
    _native->handle.reset(cpPivotJointNew2(first, second, toVect(_first.point), toVect(_second.point)));
    cpConstraintSetMaxForce(_native->handle.get(), _maxForce);
    cpSpaceAddConstraint(cpBodyGetSpace(first), _native->handle.get());
}

void PivotJoint::disengage() {
    // Taking the handle out leaves the joint without one, and frees the constraint only after the
    // space has let go of it.
    if (const auto joint = std::move(_native->handle)) {
        cpSpaceRemoveConstraint(cpConstraintGetSpace(joint.get()), joint.get());
    }
}

} // namespace pm::physics
