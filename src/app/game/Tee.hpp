#pragma once

#include "platform/gpu/Image.hpp"
#include "platform/physics/Body.hpp"

namespace pm {

/// The tee that flies off with a kick from the start spot. At all other times it is parked out of sight.
class Tee {
public:
    /// Design units.
    Tee(double x, double y);

    /// Holds a parked tee in its place, and moves the picture to the body.
    void update();

    /// False while it is parked.
    bool enabled = false;

    const gpu::ImagePtr graphic;
    const std::unique_ptr<physics::Body> body;
};

} // namespace pm
