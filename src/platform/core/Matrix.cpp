/*
 * Holds the transform's operations that need trigonometry, bounds or a division by the
 * determinant.
 */
#include "platform/core/Matrix.hpp"

#include <algorithm>
#include <cmath>

namespace pm {

Matrix Matrix::rotation(double radians) {
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rectangle Matrix::boundsOf(const Rectangle& rectangle) const {
    const Point corner = apply({rectangle.x, rectangle.y});
    const Point across = Point{a, b} * rectangle.width;
    const Point down = Point{c, d} * rectangle.height;
    // Only the negative parts of the two side vectors move the corner. A 10 by 20 rectangle at the
    // origin, turned by 90 degrees, gets x = -20, y = 0, width 20 and height 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double r = 1 / (a * d - b * c);
    return {d * r, -b * r, -c * r, a * r, (c * ty - d * tx) * r, -(a * ty - b * tx) * r};
}

} // namespace pm
