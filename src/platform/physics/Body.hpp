#pragma once

#include "platform/core/StringMap.hpp"
#include "platform/physics/Contact.hpp"
#include "platform/physics/Shape.hpp"

#include <memory>
#include <span>
#include <vector>

namespace pm::physics {

class NativeBody;
class Space;

enum class BodyType { STATIC, DYNAMIC };

/// A rigid body made of shapes. It leaves its space when it is destroyed. Bodies share nothing until they are in
/// one space, so separate threads may build separate bodies. A number that is not finite is refused with `Error`.
class Body {
public:
    explicit Body(BodyType type = BodyType::DYNAMIC);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    [[nodiscard]] BodyType type() const;

    /// A body that becomes static loses its velocities.
    void setType(BodyType type);

    /// Where the body's own origin is. Static bodies may be moved and turned too.
    [[nodiscard]] Point position() const;
    void setPosition(Point position);

    /// Radians, clockwise on screen.
    [[nodiscard]] double rotation() const;
    void setRotation(double radians);

    /// Units per second. A static body has none, and takes none.
    [[nodiscard]] Point velocity() const;
    void setVelocity(Point velocity);

    /// Radians per second.
    [[nodiscard]] double angularVelocity() const;
    void setAngularVelocity(double radiansPerSecond);

    /// Acts on the centre of mass, so the body must have a mass.
    void applyImpulse(Point impulse);

    /// The shapes' area times their density, over 1000.
    [[nodiscard]] double mass() const;

    /// The origin for a body without mass.
    [[nodiscard]] Point localCentreOfMass() const;

    [[nodiscard]] std::span<const Shape> shapes() const { return _shapes; }

    /// Throws `Error` for a shape without area. A polygon must be convex.
    void addShape(Shape shape);
    void clearShapes();
    void translateShapes(Point offset);

    /// Scales about the body's origin by a factor above 0.
    void scaleShapes(double factor);
    void setShapeFilters(const Filter& filter);

    void addCallbackType(CallbackType type);
    [[nodiscard]] bool hasCallbackType(CallbackType type) const;

    /// Null while the body is in none.
    [[nodiscard]] Space* space() const { return _space; }
    void leaveSpace();

    /// Free for the body's maker and owner.
    StringMap<Point> userData;

private:
    friend class Space;
    friend class PivotJoint;

    /// Makes a change that the engine accepts only while it does not simulate the body.
    template <typename Change>
    void rebuild(Change change);

    void place(Point position, double radians);
    void disturb();

    BodyType _type;
    std::vector<Shape> _shapes;
    std::vector<CallbackType> _callbackTypes;
    Space* _space = nullptr;
    std::unique_ptr<NativeBody> _native;
};

} // namespace pm::physics
