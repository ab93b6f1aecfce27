/*
 * Joins two rectangles by their outermost edges; if one is empty the other comes back unchanged,
 * and if both are, `other` does.
 */
#include "platform/core/Rectangle.hpp"

#include <algorithm>

namespace pm {

Rectangle Rectangle::united(const Rectangle& other) const {
    if (isEmpty() || other.isEmpty()) {
        return isEmpty() ? other : *this;
    }
    const double newX = std::min(x, other.x);
    const double newY = std::min(y, other.y);
    return {newX, newY, std::max(right(), other.right()) - newX, std::max(bottom(), other.bottom()) - newY};
}

} // namespace pm
