#pragma once

#include "platform/physics/chipmunk/Chipmunk.hpp"

namespace pm::physics {

/// Before the solver runs: mends a contact with a corner or a side of a static polygon that the body's next piece
/// covers, which would trip whatever crosses the seam. False when the next piece has the better contact, and this one
/// is to be passed over; otherwise its normal is turned to that of the true surface.
[[nodiscard]] bool smoothSeam(cpArbiter* arbiter);

} // namespace pm::physics
