#pragma once

#include "platform/physics/chipmunk/NativeBody.hpp"

#include <optional>
#include <vector>

namespace pm::physics {

/// The solid static shapes of a space, and the sweep that keeps moving bodies out of them.
///
/// Chipmunk looks for contacts only where a step has left a body. A fast one would sink deep into the ground, or
/// pass through it. Here its move ends at the surface.
class Obstacles {
public:
    void add(const NativeBody& body);
    void remove(const NativeBody& body);

    /// Moves a dynamic body by its velocities, as far as it can go. One just under a surface is lifted out instead.
    void move(const NativeBody& body, double seconds);

private:
    /// Where a body's centre of mass is, and how it is turned.
    struct Pose {
        cpVect centre;
        double angle;

        [[nodiscard]] Pose towards(const Pose& end, double share) const;
    };

    /// Fills `_nearby` with the shapes in a box that can stop the body.
    void gather(const NativeBody& body, cpBB box);

    [[nodiscard]] bool isBuried(cpVect point) const;
    [[nodiscard]] std::optional<cpVect> wayOut(const NativeBody& body, cpVect centre);

    /// The share of a move, from 0 to 1, that the body can make.
    [[nodiscard]] double freeShare(const NativeBody& body, const Pose& start, const Pose& end) const;
    [[nodiscard]] double overlapAt(const NativeBody& body, const Pose& pose) const;

    std::vector<const NativeShape*> _shapes;
    std::vector<const NativeShape*> _nearby;
};

} // namespace pm::physics
