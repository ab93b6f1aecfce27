#pragma once

#include "platform/physics/Space.hpp"
#include "platform/physics/chipmunk/ContactTracker.hpp"
#include "platform/physics/chipmunk/NativeBody.hpp"
#include "platform/physics/chipmunk/Obstacles.hpp"
#include "platform/physics/chipmunk/Settler.hpp"

namespace pm::physics {

/// Chipmunk's side of a `Space`. Its hooks into Chipmunk's step bring in drag, the surface laws, the sweep against
/// static shapes, settling and the contact events.
class NativeSpace {
public:
    explicit NativeSpace(const Environment& environment);

    void add(NativeBody& body);
    void remove(NativeBody& body);

    /// To be called before a dynamic body is pushed, moved or joined by hand, and after it has been moved.
    void disturb(NativeBody& body) { _settler.disturb(body); }
    void noteMoved(const NativeBody& body);

    [[nodiscard]] ContactTracker& contacts() { return _contacts; }

    void step(double seconds, int iterations);
    [[nodiscard]] std::optional<RayHit> rayCast(Point start, Point direction, cpShapeFilter filter) const;

private:
    [[nodiscard]] static NativeSpace& of(const cpSpace* space);

    static void updateVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat seconds);
    static void updatePosition(cpBody* body, cpFloat seconds);
    static cpBool beforeSolving(cpArbiter* arbiter, cpSpace* space, void* data);
    static void afterSolving(cpArbiter* arbiter, cpSpace* space, void* data);

    Environment _environment;
    Handle<cpSpace, cpSpaceFree> _handle;
    Obstacles _obstacles;
    Settler _settler;
    ContactTracker _contacts;
};

} // namespace pm::physics
