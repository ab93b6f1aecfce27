/*
 * Turns eased placements into matrices and directions into points.
 */
#include "tools/baker/Place.hpp"

#include "platform/core/Angles.hpp"
#include "tools/baker/Track.hpp"

namespace pm::baker {

Matrix Place::matrix() const {
    // Scaling comes first, so a mirror acts along the part's own axes, and moving comes last, so x
    // and y are neither scaled nor turned.
    return Matrix::scaling(scale * width, scale * height)
        .then(Matrix::rotation(turn * RADIANS_PER_DEGREE))
        .then(Matrix::translation(x, y));
}

Place mix(const Place& from, const Place& to, double share) {
    return {mix(from.x, to.x, share),       mix(from.y, to.y, share),         mix(from.scale, to.scale, share),
            mix(from.turn, to.turn, share), mix(from.width, to.width, share), mix(from.height, to.height, share)};
}

Point bearing(double degrees, double distance) {
    // Up is negative y, so 0 degrees gives (0, -distance) and 90 gives (distance, 0).
    return Matrix::rotation(degrees * RADIANS_PER_DEGREE).apply({0, -distance});
}

} // namespace pm::baker
