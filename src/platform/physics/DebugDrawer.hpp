#pragma once

#include "platform/core/Matrix.hpp"
#include "platform/display/Shape.hpp"
#include "platform/physics/Space.hpp"

#include <memory>

namespace pm::physics {

/// Shows what the simulation sees: the outline of every shape, and the anchors of the active joints.
class DebugDrawer {
public:
    /// The caller puts it on the display list.
    [[nodiscard]] const std::shared_ptr<display::Shape>& display() const { return _display; }

    void clear();

    /// `transform` leads from the space's units to the display's.
    void draw(const Space& space, const Matrix& transform);

private:
    std::shared_ptr<display::Shape> _display = std::make_shared<display::Shape>();
};

} // namespace pm::physics
