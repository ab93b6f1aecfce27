#pragma once

#include "platform/physics/chipmunk/Chipmunk.hpp"

namespace pm::physics {

/// Before the solver runs: sets the elasticity and the friction of two touching shapes from their materials.
void mixMaterials(cpArbiter* arbiter);

/// After the solver has run: slows the rolling of two touching shapes, as far as their rolling friction can.
void resistRolling(cpArbiter* arbiter);

} // namespace pm::physics
