#include "platform/physics/chipmunk/Settler.hpp"

#include <cmath>

namespace pm::physics {

namespace {

/// A body is at rest while none of its points is faster than this.
constexpr double RESTING_SPEED = 10;

/// So many times the mass of a frozen body is needed to dislodge it.
constexpr double DISLODGING_MASS_RATIO = 10;

/// Room for so many is made at the start, so that a step need not allocate.
constexpr std::size_t USUAL_DISTURBED_COUNT = 64;

bool isAtRest(const NativeBody& body) {
    return cpvlength(body.handle()->v) + std::abs(body.handle()->w) * body.radius() < RESTING_SPEED;
}

bool dislodges(const NativeBody& moving, const NativeBody& lying) {
    return lying.isFrozen() && moving.mass() > DISLODGING_MASS_RATIO * lying.mass() && !isAtRest(moving);
}

/// Chipmunk cannot solve a joint between two bodies that do not move.
bool canFreeze(const NativeBody& body) {
    const bool isSupported = body.handle()->arbiterList != nullptr;
    const bool hasJoint = body.handle()->constraintList != nullptr;
    return body.settling == 1 && isSupported && !hasJoint && isAtRest(body);
}

} // namespace

Settler::Settler(cpSpace* space) : _space(space) {
    _disturbed.reserve(USUAL_DISTURBED_COUNT);
}

bool Settler::noteDislodging(const cpArbiter* arbiter) {
    NativeBody& a = NativeBody::of(arbiter->body_a);
    NativeBody& b = NativeBody::of(arbiter->body_b);
    if (!dislodges(a, b) && !dislodges(b, a)) {
        return false;
    }
    _disturbed.push_back(a.isFrozen() ? &a : &b);
    return true;
}

void Settler::endStep() {
    // Backwards, because a body that freezes hands its place in the array to the last one.
    const cpArray* moving = _space->dynamicBodies;
    for (int i = moving->num - 1; i >= 0; --i) {
        if (NativeBody& body = NativeBody::of(static_cast<cpBody*>(moving->arr[i])); canFreeze(body)) {
            body.freeze();
        }
    }
    thawDisturbed();
}

void Settler::disturb(NativeBody& body) {
    _disturbed.push_back(&body);
    thawDisturbed();
}

void Settler::thawDisturbed() {
    const auto noteNeighbour = [](cpShape* shape, void* settler) {
        if (NativeBody& neighbour = NativeBody::of(shape->body); neighbour.isFrozen()) {
            static_cast<Settler*>(settler)->_disturbed.push_back(&neighbour);
        }
    };
    while (!_disturbed.empty()) {
        NativeBody& body = *_disturbed.back();
        _disturbed.pop_back();
        body.thaw();
        for (const NativeShape& shape : body.shapes()) {
            if (shape.shape->isSolid()) {
                cpSpaceBBQuery(_space, shape.handle->bb, shape.handle->filter, noteNeighbour, this);
            }
        }
    }
}

} // namespace pm::physics
