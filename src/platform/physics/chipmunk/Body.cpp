/*
 * Keeps a body in two halves: shapes, type and callback types are held here, while position,
 * rotation and velocity live in the Chipmunk body. A change to the shapes or the type takes the
 * body out of the engine and hands it back, so that the engine never works with outdated ones. A
 * dynamic body in a space is moved in place instead, and the space is told before and after.
 */
#include "platform/physics/Body.hpp"

#include "platform/physics/Error.hpp"
#include "platform/physics/Space.hpp"
#include "platform/physics/chipmunk/MassData.hpp"
#include "platform/physics/chipmunk/NativeBody.hpp"

#include <algorithm>
#include <cmath>

namespace pm::physics {

namespace {

/// Chipmunk aborts the program on any other number.
double finite(double value) {
    if (!std::isfinite(value)) {
        throw Error("A body was given a number that is not finite");
    }
    return value;
}

Point finite(Point point) {
    return {finite(point.x), finite(point.y)};
}

bool hasArea(const Circle& circle) {
    return finite(circle.radius) > 0;
}

bool hasArea(const Polygon& polygon) {
    return !polygon.isDegenerate();
}

void scaleAndShift(Circle& circle, double factor, Point offset) {
    circle = {circle.radius * factor, circle.centre * factor + offset};
}

void scaleAndShift(Polygon& polygon, double factor, Point offset) {
    for (Point& vertex : polygon.vertices) {
        vertex = vertex * factor + offset;
    }
}

void scaleAndShift(std::vector<Shape>& shapes, double factor, Point offset) {
    for (Shape& shape : shapes) {
        std::visit([&](auto& geometry) { scaleAndShift(geometry, factor, offset); }, shape.geometry);
    }
}

} // namespace

// The body is taken out while its shapes and type are still those the engine knows, and handed
// back with the new ones. A change that throws would skip the second half, so callers check their
// values beforehand. Without a space only the change runs.
template <typename Change>
void Body::rebuild(Change change) {
    if (_space) {
        _space->disengage(*this);
    }
    change();
    if (_space) {
        _space->engage(*this);
    }
}

Body::Body(BodyType type) : _type(type), _native(std::make_unique<NativeBody>(*this)) {}

// The space holds a plain pointer to the body, so the body must leave while its native half still
// exists.
Body::~Body() {
    leaveSpace();
}

BodyType Body::type() const {
    return _type;
}

void Body::setType(BodyType type) {
    if (type != _type) {
        // The body is stopped while it still has its old type: once it is static, the setters
        // ignore the call and the old velocity would remain.
        setVelocity({});
        setAngularVelocity(0);
        rebuild([&] { _type = type; });
    }
}

Point Body::position() const {
    return toPoint(cpBodyGetPosition(_native->handle()));
}

void Body::setPosition(Point position) {
    place(finite(position), rotation());
}

double Body::rotation() const {
    return cpBodyGetAngle(_native->handle());
}

void Body::setRotation(double radians) {
    place(position(), finite(radians));
}

void Body::place(Point position, double radians) {
    const auto move = [&] {
        // A step of no length drops the push that was to free the body from whatever it overlapped in its old place.
        cpBodyUpdatePosition(_native->handle(), 0);
        // Chipmunk turns a body about its centre of gravity, which shifts the origin when the two
        // differ. The position is therefore set last.
        cpBodySetAngle(_native->handle(), radians);
        cpBodySetPosition(_native->handle(), toVect(position));
    };
    if (_space && _type == BodyType::DYNAMIC) {
        disturb();
        move();
        _space->noteMoved(*this);
    } else {
        rebuild(move);
    }
}

void Body::disturb() {
    if (_space && _type == BodyType::DYNAMIC) {
        _space->disturb(*this);
    }
}

Point Body::velocity() const {
    return toPoint(cpBodyGetVelocity(_native->handle()));
}

void Body::setVelocity(Point velocity) {
    if (_type == BodyType::DYNAMIC) {
        disturb();
        cpBodySetVelocity(_native->handle(), toVect(finite(velocity)));
    }
}

double Body::angularVelocity() const {
    return cpBodyGetAngularVelocity(_native->handle());
}

void Body::setAngularVelocity(double radiansPerSecond) {
    if (_type == BodyType::DYNAMIC) {
        disturb();
        cpBodySetAngularVelocity(_native->handle(), finite(radiansPerSecond));
    }
}

void Body::applyImpulse(Point impulse) {
    // An impulse of (6, 0) on a mass of 2 adds (3, 0) to the velocity and no spin. A static body
    // ignores it. A dynamic body without shapes has mass 0, so the quotient is not finite and is
    // refused.
    setVelocity(velocity() + impulse / mass());
}

double Body::mass() const {
    // Worked out afresh from the shapes at each call, whatever the type of the body.
    return MassData::of(_shapes).mass;
}

Point Body::localCentreOfMass() const {
    return MassData::of(_shapes).centre;
}

void Body::addShape(Shape shape) {
    if (!std::visit([](const auto& geometry) { return hasArea(geometry); }, shape.geometry)) {
        throw Error("A body was given a shape without area");
    }
    rebuild([&] { _shapes.push_back(std::move(shape)); });
}

void Body::clearShapes() {
    rebuild([&] { _shapes.clear(); });
}

void Body::translateShapes(Point offset) {
    rebuild([this, offset = finite(offset)] { scaleAndShift(_shapes, 1, offset); });
}

void Body::scaleShapes(double factor) {
    // The scale is about the body's origin, so centres move too: with a factor of 2, a circle of
    // radius 4 at (10, 0) becomes one of radius 8 at (20, 0), with four times the mass.
    if (finite(factor) <= 0) {
        throw Error("A body's shapes were scaled to nothing");
    }
    rebuild([&] { scaleAndShift(_shapes, factor, {}); });
}

void Body::setShapeFilters(const Filter& filter) {
    // Reaches only the shapes the body has now; one added later keeps its own filter.
    rebuild([&] {
        for (Shape& shape : _shapes) {
            shape.filter = filter;
        }
    });
}

void Body::addCallbackType(CallbackType type) {
    // No rebuild is needed, since the types are looked up when contacts are tracked. Adding a type
    // twice has no further effect.
    _callbackTypes.push_back(type);
}

bool Body::hasCallbackType(CallbackType type) const {
    return std::ranges::find(_callbackTypes, type) != _callbackTypes.end();
}

void Body::leaveSpace() {
    if (_space) {
        _space->remove(*this);
    }
}

} // namespace pm::physics
