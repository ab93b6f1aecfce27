/*
 * Places an object in its parent's space, and passes drawing and touches through that placement.
 * Everything rests on `matrix()`: rendering appends the parent's transform to it, hit testing
 * applies its inverse, and the global conversions chain it through the ancestors.
 */
#include "platform/gpu/DisplayObject.hpp"

#include "platform/gpu/Sprite.hpp"

#include <cmath>

namespace pm::gpu {

void DisplayObject::setPosition(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        _parent->removeChild(*this);
    }
}

Matrix DisplayObject::matrix() const {
    // The shift brings the pivot to the origin, so that skew and rotation leave it in place and it
    // ends up at (x, y). With a pivot of 10 and a scale of 2 the shift is -20, which takes the
    // content's 10 to 0.
    Matrix result{scaleX, 0, 0, scaleY, -pivotX * scaleX, -pivotY * scaleY};
    if (skewX != 0) {
        // Turns the y axis clockwise and leaves the x axis.
        result = result.then({1, 0, -std::sin(skewX), std::cos(skewX), 0, 0});
    }
    if (rotation != 0) {
        result = result.then(Matrix::rotation(rotation));
    }
    result.tx += x;
    result.ty += y;
    return result;
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return globalMatrix().inverted().apply(global);
}

void DisplayObject::render(Renderer& renderer, const Matrix& parentToWindow, double parentOpacity) const {
    if (visible && alpha > 0) {
        renderContent(renderer, matrix().then(parentToWindow), alpha * parentOpacity);
    }
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    return visible && touchable ? hitTestContent(matrix().inverted().apply(inParent)) : nullptr;
}

DisplayObject* DisplayObject::hitTestContent(Point local) {
    return bounds().contains(local) ? this : nullptr;
}

Matrix DisplayObject::globalMatrix() const {
    return _parent ? matrix().then(_parent->globalMatrix()) : matrix();
}

} // namespace pm::gpu
