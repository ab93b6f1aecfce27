#pragma once

#include "platform/core/Signal.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/PivotJoint.hpp"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace pm::physics {

class NativeSpace;

/// What acts on every dynamic body of a space.
struct Environment {
    /// Units per second squared.
    Point gravity{};
    /// The share of the velocity that is lost per second.
    double linearDrag = 0;
    double angularDrag = 0;
    /// A body that stays slower than this speed settles, as a ball does in grass: over so many seconds its rolling
    /// friction grows until it no longer rocks or creeps down a slope. It then lies fast, and costs no time, until it
    /// is pushed or moved by hand, loses its support or is hit by a body many times its mass.
    double settlingSpeed = 0;
    double settlingSeconds = 1;
};

struct RayHit {
    double distance = 0;
    const Body* body = nullptr;
    const Shape* shape = nullptr;
};

/// The world in which bodies move and meet. It does not own them, and either may be destroyed first.
/// However fast or small a body is, it does not pass through a static one.
class Space {
public:
    explicit Space(const Environment& environment = {});
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;
    ~Space();

    /// Takes the body out of any space it was in. `Body::leaveSpace` undoes it.
    void add(Body& body);
    void add(PivotJoint& joint);

    /// A static body at the origin, without shapes, to fasten joints to.
    [[nodiscard]] Body& world() { return _world; }

    /// In the order they were added, without `world`.
    [[nodiscard]] std::span<Body* const> bodies() const { return _bodies; }
    [[nodiscard]] std::span<PivotJoint* const> joints() const { return _joints; }

    /// The signal for an event between a body of one type and a body of the other. It is dispatched at the end of
    /// `step`, where handlers are free to add, change and destroy bodies, but not to step or destroy the space.
    [[nodiscard]] Signal<const Contact&>& on(ContactEvent event, CallbackType first, CallbackType second);

    /// Advances the world. Each of the solver's iterations corrects both velocities and positions.
    /// Throws `Error` unless the time is finite and above 0.
    void step(double seconds, int iterations);
    [[nodiscard]] long stepCount() const { return _stepCount; }

    /// The first solid shape along a ray, leaving out those that contain its start. `direction` has length 1.
    [[nodiscard]] std::optional<RayHit> rayCast(Point start, Point direction, std::optional<Filter> filter = {}) const;

private:
    friend class Body;
    friend class PivotJoint;

    void remove(Body& body);
    void remove(PivotJoint& joint);

    /// Hands a body of this space to the engine, and takes it back, with the joints that hold it.
    void engage(Body& body);
    void disengage(Body& body);
    void disturb(Body& body);
    void noteMoved(Body& body);

    std::unique_ptr<NativeSpace> _native;
    Body _world{BodyType::STATIC};
    std::vector<Body*> _bodies;
    std::vector<PivotJoint*> _joints;
    long _stepCount = 0;
};

} // namespace pm::physics
