#pragma once

#include "platform/core/Handle.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/chipmunk/Chipmunk.hpp"
#include "platform/physics/chipmunk/MassData.hpp"

#include <span>
#include <vector>

namespace pm::physics {

/// Chipmunk's side of a `Shape`.
struct NativeShape {
    const Body* body = nullptr;
    const Shape* shape = nullptr;
    Handle<cpShape, cpShapeFree> handle;

    [[nodiscard]] static const NativeShape& of(const cpShape* shape) {
        return *static_cast<const NativeShape*>(shape->userData);
    }

    [[nodiscard]] bool contains(cpVect point) const {
        return cpBBContainsVect(handle->bb, point) && cpShapePointQuery(handle.get(), point, nullptr) <= 0;
    }
};

/// Chipmunk's side of a `Body`. It always holds the place and the velocities; shapes and mass only while simulated.
class NativeBody {
public:
    explicit NativeBody(const Body& owner);

    [[nodiscard]] static NativeBody& of(const cpBody* body) { return *static_cast<NativeBody*>(body->userData); }

    [[nodiscard]] const Body& owner() const { return _owner; }
    [[nodiscard]] cpBody* handle() const { return _handle.get(); }
    [[nodiscard]] std::span<const NativeShape> shapes() const { return _shapes; }

    [[nodiscard]] double mass() const { return _massData.mass; }

    /// How far the shapes reach from the centre of mass.
    [[nodiscard]] double radius() const { return _radius; }

    /// Starts the simulation of the owner as it is now.
    void enter(cpSpace* space);
    void leave();

    /// A frozen body is a dynamic one that Chipmunk takes for static.
    [[nodiscard]] bool isFrozen() const { return _isFrozen; }
    void freeze();
    void thaw();

    /// From 0 for a body on the move to 1 for one that has settled.
    double settling = 0;

private:
    void makeDynamic();
    void addShape(const Shape& shape);

    const Body& _owner;
    Handle<cpBody, cpBodyFree> _handle;
    std::vector<NativeShape> _shapes;
    MassData _massData;
    double _radius = 0;
    bool _isFrozen = false;
};

[[nodiscard]] inline cpShapeFilter toShapeFilter(const Filter& filter) {
    return cpShapeFilterNew(CP_NO_GROUP, filter.collisionGroup, filter.collisionMask);
}

} // namespace pm::physics
