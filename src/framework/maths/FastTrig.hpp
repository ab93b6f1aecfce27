#pragma once

/// A sine and a cosine from a corrected parabola, good to about a thousandth. Angles are in radians.
namespace pm::fastTrig {

/// Takes whole turns off until the angle lies within half a turn of 0. One that is not finite gives NaN.
[[nodiscard]] double reduce(double angle);

[[nodiscard]] double sin(double angle);
[[nodiscard]] double cos(double angle);

} // namespace pm::fastTrig
