#pragma once

#include "platform/core/Point.hpp"

namespace pm {

/// An upright rectangle, given by its top-left corner and its size.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static constexpr Rectangle centred(double width, double height) {
        return {-width / 2, -height / 2, width, height};
    }

    [[nodiscard]] constexpr double left() const { return x; }
    [[nodiscard]] constexpr double top() const { return y; }
    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The left and top edges belong to the rectangle, the other two do not.
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }

    /// Grown by `dx` on the left and on the right, and by `dy` at the top and at the bottom.
    [[nodiscard]] constexpr Rectangle inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    [[nodiscard]] Rectangle united(const Rectangle& other) const;

    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace pm
