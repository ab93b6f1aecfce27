#pragma once

#include "platform/core/Point.hpp"
#include "platform/core/Rectangle.hpp"

namespace pm {

/// A 2D affine transform that maps (x, y) to (a x + c y + tx, b x + d y + ty). The default is the identity.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// A positive angle turns clockwise on screen.
    [[nodiscard]] static Matrix rotation(double radians);

    /// The transform that applies this one first and `next` after it.
    [[nodiscard]] constexpr Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }

    [[nodiscard]] constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright rectangle around the transformed one.
    [[nodiscard]] Rectangle boundsOf(const Rectangle& rectangle) const;

    /// A singular matrix gives components that are not finite.
    [[nodiscard]] Matrix inverted() const;

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace pm
