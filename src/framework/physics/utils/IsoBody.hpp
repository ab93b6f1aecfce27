#pragma once

#include "platform/physics/Body.hpp"
#include "platform/physics/IsoFunction.hpp"

#include <memory>
#include <optional>

namespace pm {

/// How `IsoBody` traces and what it makes of the result. Lengths are in the iso function's units.
struct IsoBodyOptions {
    /// The size of the tracing's cells.
    Point granularity{8, 8};
    int quality = 2;
    /// How far a simplified outline may lie from the traced one.
    double simplification = 1.5;
    physics::Material material{};
    bool sensor = false;
    bool fluid = false;
    /// Shifts the shapes. Without it they are shifted so that the centre of mass lies at the body's origin.
    std::optional<Point> offset{};
};

/// Turns the inside regions of an iso function into one body of convex polygons.
class IsoBody {
public:
    /// The key in the body's user data of the shift that its shapes were given.
    static constexpr const char* GRAPHIC_OFFSET = "graphicOffset";

    /// The body is dynamic and in no space.
    [[nodiscard]] static std::unique_ptr<physics::Body> run(const physics::IsoFunction& iso, const Rectangle& bounds,
                                                            const IsoBodyOptions& options = {});
};

} // namespace pm
