#pragma once

#include "platform/extensions/views/Sketch.hpp"

/// The small pictures of the views. Each is drawn around the sketch's origin, unless it is said to stand on it.
namespace pm::extensions::emblems {

/// 100 wide, with ribbons that hang down to 68.
void rosette(const Sketch& sketch, Argb face, Argb frill, Argb ribbons);

/// 100 wide.
void star(const Sketch& sketch, Argb colour);

/// 28 wide.
void padlock(const Sketch& sketch);

/// 40 high, and upright.
void ball(const Sketch& sketch);

/// Stands 48 high.
void trophy(const Sketch& sketch);

/// Stands 180 high.
void goal(const Sketch& sketch);

/// Mountains, heather and mounds, which stand up to 100 high from the origin to `width` on its right.
void moor(const Sketch& sketch, double width);

} // namespace pm::extensions::emblems
