#pragma once

#include "platform/core/Point.hpp"

namespace pm::physics {

/// A tag that bodies carry, so that listeners can select the contacts they hear of. The numbers are the user's.
enum class CallbackType {};

/// What happens between two bodies, however many of their shapes take part. Only the simulation's own motion ends a
/// contact: a body that is moved by hand, changed or taken out of the space forgets its contacts without an event.
enum class ContactEvent { COLLISION_BEGINS, COLLISION_ENDS, SENSING_BEGINS, SENSING_ENDS };

/// How two bodies met, told of the two shapes that took the hardest hit. Known for `COLLISION_BEGINS` only.
struct Contact {
    /// The magnitude of the total impulse, friction included.
    double impulse = 0;
    /// The mean of the contact points.
    Point position;
};

} // namespace pm::physics
