/*
 * Ties a Chipmunk body to its owner for as long as the owner's native side lives, and gives it
 * shapes and mass when it enters a space. `enter` fixes the type and mass first, then adds the
 * body, then its shapes, because `addShape` reads the centre of mass and the space back from the
 * body. `freeze` and `thaw` switch a dynamic body to static and back, with `_massData` keeping the
 * real mass meanwhile.
 */
#include "platform/physics/chipmunk/NativeBody.hpp"

#include <algorithm>
#include <utility>

namespace pm::physics {

namespace {

/// Chipmunk cannot move a body that weighs nothing.
constexpr MassData MASS_OF_EMPTY_BODY{.mass = 1, .moment = 1};

cpShape* newShape(cpBody* body, const Circle& circle) {
    return cpCircleShapeNew(body, circle.radius, toVect(circle.centre));
}

// Chipmunk takes the convex hull of the vertices, so a dent in the outline would be filled.
cpShape* newShape(cpBody* body, const Polygon& polygon) {
    const auto vects = toVects(polygon);
    return cpPolyShapeNew(body, static_cast<int>(vects.size()), vects.data(), cpTransformIdentity, 0);
}

// A circle of radius 2 whose centre lies 3 from the point reaches 5.
double reachFrom(cpVect point, const Circle& circle) {
    return cpvdist(point, toVect(circle.centre)) + circle.radius;
}

double reachFrom(cpVect point, const Polygon& polygon) {
    double reach = 0;
    for (const Point vertex : polygon.vertices) {
        reach = std::max(reach, cpvdist(point, toVect(vertex)));
    }
    return reach;
}

// The sensor test comes first, so a shape that is both counts as a sensor. The filter of a fluid
// has no category and no mask, so Chipmunk pairs it with nothing, not even a sensor.
cpShapeFilter filterOf(const Shape& shape) {
    if (shape.isSensor) {
        return CP_SHAPE_FILTER_ALL;
    }
    return shape.isFluid ? CP_SHAPE_FILTER_NONE : toShapeFilter(shape.filter);
}

} // namespace

NativeBody::NativeBody(const Body& owner)
    : _owner(owner), _handle(cpBodyNew(MASS_OF_EMPTY_BODY.mass, MASS_OF_EMPTY_BODY.moment)) {
    cpBodySetUserData(handle(), this);
}

void NativeBody::enter(cpSpace* space) {
    if (_owner.type() == BodyType::STATIC) {
        cpBodySetType(handle(), CP_BODY_TYPE_STATIC);
    } else {
        const MassData ofShapes = MassData::of(_owner.shapes());
        _massData = ofShapes.mass > 0 ? ofShapes : MASS_OF_EMPTY_BODY;
        makeDynamic();
    }
    cpSpaceAddBody(space, handle());

    // Chipmunk's shapes point at their entries, which therefore must not move.
    _shapes.reserve(_owner.shapes().size());
    for (const Shape& shape : _owner.shapes()) {
        addShape(shape);
    }
}

// The body must be thawed by now, as `_isFrozen` is not reset here. The shapes have to be out of
// the space before `clear` frees them.
void NativeBody::leave() {
    cpSpace* space = cpBodyGetSpace(handle());
    for (const NativeShape& shape : _shapes) {
        cpSpaceRemoveShape(space, shape.handle.get());
    }
    _shapes.clear();
    _radius = 0;
    settling = 0;
    cpSpaceRemoveBody(space, handle());
}

void NativeBody::freeze() {
    _isFrozen = true;
    cpBodySetType(handle(), CP_BODY_TYPE_STATIC);

    // This drops the shapes' contacts, which Chipmunk would keep for ever between static bodies.
    cpSpace* space = cpBodyGetSpace(handle());
    for (const NativeShape& shape : _shapes) {
        cpSpaceRemoveShape(space, shape.handle.get());
        cpSpaceAddShape(space, shape.handle.get());
    }
}

void NativeBody::thaw() {
    if (std::exchange(_isFrozen, false)) {
        makeDynamic();
    }
}

// Becoming dynamic wipes the mass, so that is set afterwards. Chipmunk stores where the centre of
// gravity is, and the position is that of the body's origin. With an origin at (10, 0), no turn
// and a new centre of (3, 0), setting the position again puts the stored centre at (13, 0);
// without it the origin would slip.
void NativeBody::makeDynamic() {
    cpBody* body = handle();
    const cpVect position = cpBodyGetPosition(body);
    cpBodySetType(body, CP_BODY_TYPE_DYNAMIC);
    cpBodySetMass(body, _massData.mass);
    cpBodySetMoment(body, _massData.moment);
    cpBodySetCenterOfGravity(body, toVect(_massData.centre));
    cpBodySetPosition(body, position);
}

void NativeBody::addShape(const Shape& shape) {
    NativeShape& native = _shapes.emplace_back(NativeShape{&_owner, &shape, nullptr});
    std::visit(
        [&](const auto& geometry) {
            native.handle.reset(newShape(handle(), geometry));
            _radius = std::max(_radius, reachFrom(cpBodyGetCenterOfGravity(handle()), geometry));
        },
        shape.geometry);
    cpShapeSetUserData(native.handle.get(), &native);
    cpShapeSetSensor(native.handle.get(), shape.isSensor);
    cpShapeSetFilter(native.handle.get(), filterOf(shape));
    cpSpaceAddShape(cpBodyGetSpace(handle()), native.handle.get());
}

} // namespace pm::physics
