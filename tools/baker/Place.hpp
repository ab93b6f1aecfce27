#pragma once

#include "platform/core/Matrix.hpp"

namespace pm::baker {

/// Where a part stands in its timeline, in terms that can be eased. A part of scale 0 is left out.
struct Place {
    double x = 0;
    double y = 0;
    double scale = 1;
    double turn = 0;   ///< Degrees, clockwise.
    double width = 1;  ///< On top of `scale`; -1 mirrors.
    double height = 1; ///< On top of `scale`.

    [[nodiscard]] Matrix matrix() const;

    /// This place, taken as lying inside a part that `parent` places.
    [[nodiscard]] Matrix within(const Matrix& parent) const { return matrix().then(parent); }
};

[[nodiscard]] Place mix(const Place& from, const Place& to, double share);

/// The point at a distance from the origin, in a direction given in degrees clockwise from straight up.
[[nodiscard]] Point bearing(double degrees, double distance);

} // namespace pm::baker
