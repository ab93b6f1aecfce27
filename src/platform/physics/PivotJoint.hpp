#pragma once

#include "platform/core/Point.hpp"

#include <memory>

namespace pm::physics {

class Body;
class Space;

/// Holds a point of one body at a point of another with a limited force, and never breaks. It acts while it is active
/// and in the same space as both bodies. It leaves that space when it is destroyed; until then its bodies must live.
class PivotJoint {
public:
    /// A point in a body's own coordinates.
    struct Anchor {
        Body* body = nullptr;
        Point point{};
    };

    /// The joint starts inactive.
    PivotJoint(Anchor first, Anchor second, double maxForce);
    PivotJoint(const PivotJoint&) = delete;
    PivotJoint& operator=(const PivotJoint&) = delete;
    ~PivotJoint();

    [[nodiscard]] const Anchor& first() const { return _first; }
    void setFirst(Anchor anchor);
    [[nodiscard]] const Anchor& second() const { return _second; }

    [[nodiscard]] bool isActive() const { return _isActive; }
    void setActive(bool isActive);

private:
    friend class Space;
    struct Native;

    /// Gives the engine the joint as it is now, if it can act.
    void engage();
    void disengage();
    [[nodiscard]] bool holds(const Body& body) const { return _first.body == &body || _second.body == &body; }

    Anchor _first;
    Anchor _second;
    double _maxForce;
    bool _isActive = false;
    Space* _space = nullptr;
    std::unique_ptr<Native> _native;
};

} // namespace pm::physics
