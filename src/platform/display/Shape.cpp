/*
 * Hands outlines, bounds and painting to one `Graphics`, whose changes invalidate the shape.
 */
#include "platform/display/Shape.hpp"

namespace pm::display {

Graphics* Shape::graphics() {
    return &_graphics;
}

Rectangle Shape::bounds() const {
    return _graphics.bounds();
}

void Shape::paint(Canvas& canvas) const {
    _graphics.paint(canvas);
}

} // namespace pm::display
