#include "platform/physics/chipmunk/SurfaceLaws.hpp"

#include "platform/physics/chipmunk/NativeBody.hpp"

#include <algorithm>
#include <cmath>

namespace pm::physics {

namespace {

/// Shapes that meet more slowly than this do not rebound, so that hopping comes to an end.
constexpr double SLOWEST_REBOUND_SPEED = 150;

/// Static friction holds between surfaces that slide more slowly than this.
constexpr double SLOWEST_SLIDING_SPEED = 10;

constexpr double SETTLED_ARM_IN_RADII = 2;
constexpr double SETTLING_EXPONENT = 6;

const Material& materialOf(const cpShape* shape) {
    return NativeShape::of(shape).shape->material;
}

double geometricMean(const cpArbiter* arbiter, double Material::*friction) {
    return std::sqrt(materialOf(arbiter->a).*friction * materialOf(arbiter->b).*friction);
}

/// What settling adds to a body's rolling friction. It comes late, so that the body first rocks into a natural lie.
double settlingArm(const NativeBody& body) {
    return SETTLED_ARM_IN_RADII * body.radius() * std::pow(body.settling, SETTLING_EXPONENT);
}

/// Turns a body back about the point on which it rolls, so that the point itself keeps its velocity.
void brake(cpBody* body, cpVect toContact, double normalImpulse, double arm) {
    if (cpBodyGetType(body) == CP_BODY_TYPE_STATIC) {
        return;
    }
    const double moment = body->i + body->m * cpvlengthsq(toContact);
    const double rolling = (body->i * body->w - body->m * cpvcross(toContact, body->v)) / moment;
    // Only spin that goes with the travel is rolling; taking away any other would add energy.
    const double spin = std::clamp(body->w, std::min(rolling, 0.0), std::max(rolling, 0.0));
    const double limit = normalImpulse * (arm + settlingArm(NativeBody::of(body))) / moment;
    const double change = -std::clamp(spin, -limit, limit);
    body->w += change;
    body->v = body->v - cpvperp(toContact) * change;
}

} // namespace

void mixMaterials(cpArbiter* arbiter) {
    const cpVect point = arbiter->body_a->p + arbiter->contacts[0].r1;
    const cpVect approach =
        cpBodyGetVelocityAtWorldPoint(arbiter->body_a, point) - cpBodyGetVelocityAtWorldPoint(arbiter->body_b, point);
    const bool rebounds = cpvdot(approach, arbiter->n) > SLOWEST_REBOUND_SPEED;
    const bool slides = std::abs(cpvcross(approach, arbiter->n)) > SLOWEST_SLIDING_SPEED;

    const double elasticity = (materialOf(arbiter->a).elasticity + materialOf(arbiter->b).elasticity) / 2;
    cpArbiterSetRestitution(arbiter, rebounds ? elasticity : 0);
    cpArbiterSetFriction(arbiter,
                         geometricMean(arbiter, slides ? &Material::dynamicFriction : &Material::staticFriction));
}

void resistRolling(cpArbiter* arbiter) {
    const double arm = geometricMean(arbiter, &Material::rollingFriction);
    for (const cpContact& contact : std::span(arbiter->contacts, arbiter->count)) {
        brake(arbiter->body_a, contact.r1, contact.jnAcc, arm);
        brake(arbiter->body_b, contact.r2, contact.jnAcc, arm);
    }
}

} // namespace pm::physics
