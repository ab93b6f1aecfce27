/*
 * Traces the iso function into outlines, simplifies each, splits it into convex pieces and gathers
 * these as shapes of one body. The shapes are shifted last, once the centre of mass can be known.
 */
#include "framework/physics/utils/IsoBody.hpp"

#include "platform/physics/ConvexDecomposition.hpp"
#include "platform/physics/MarchingSquares.hpp"

namespace pm {

std::unique_ptr<physics::Body> IsoBody::run(const physics::IsoFunction& iso, const Rectangle& bounds,
                                            const IsoBodyOptions& options) {
    auto body = std::make_unique<physics::Body>();
    for (const auto& outline : physics::marchingSquares(iso, bounds, options.granularity, options.quality)) {
        for (auto& piece : physics::convexDecomposition(outline.simplified(options.simplification))) {
            body->addShape({.geometry = std::move(piece),
                            .material = options.material,
                            .isSensor = options.sensor,
                            .isFluid = options.fluid});
        }
    }

    // Read before the shapes move: a centre of mass at (10, 4) gives a shift of (-10, -4).
    const Point shift = options.offset.value_or(-body->localCentreOfMass());
    body->translateShapes(shift);
    // Recorded because the moved shapes no longer show where the iso function's origin was.
    body->userData[GRAPHIC_OFFSET] = shift;
    return body;
}

} // namespace pm
