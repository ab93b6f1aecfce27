/*
 * Keeps the placement, look and revision of a node in the display tree, and passes changes
 * upwards. A change to the content or filters takes a new revision, drops the cached layer and
 * invalidates the parent. A change of matrix or tint leaves the object's own revision and cache
 * alone and tells just the parent, which has to paint it differently. Conversions between spaces
 * chain the matrices from the object outwards to the top of the tree.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/core/Angles.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/cairo/Canvas.hpp"

#include <atomic>
#include <cmath>
#include <utility>

namespace pm::display {
namespace {

// All objects draw from this one counter. It starts at 1, so 0 can stand for nothing drawn yet.
std::uint64_t nextRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace

// The name reads `_revision`, which works because that member is declared, and so initialised,
// before `_name`.
DisplayObject::DisplayObject() : _revision(nextRevision()), _name("instance" + std::to_string(_revision)) {}

DisplayObject::~DisplayObject() = default;

const std::string& DisplayObject::name() const {
    return _name;
}

void DisplayObject::setName(std::string name) {
    _name = std::move(name);
}

Container* DisplayObject::parent() const {
    return _parent;
}

const Matrix& DisplayObject::matrix() const {
    return _matrix;
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    // A negative determinant means that one axis is mirrored, and the mirroring is put down to y.
    // A matrix with a = -2 and d = 1 thus reads as scale 2 by -1, turned by 180 degrees, which
    // gives the same matrix.
    const bool isMirrored = matrix.a * matrix.d < matrix.b * matrix.c;
    _scaleX = std::hypot(matrix.a, matrix.b);
    _scaleY = std::hypot(matrix.c, matrix.d) * (isMirrored ? -1 : 1);
    _rotation = std::atan2(matrix.b, matrix.a) / RADIANS_PER_DEGREE;
    place(matrix);
}

Point DisplayObject::position() const {
    return {_matrix.tx, _matrix.ty};
}

void DisplayObject::setPosition(Point position) {
    place({_matrix.a, _matrix.b, _matrix.c, _matrix.d, position.x, position.y});
}

double DisplayObject::scaleX() const {
    return _scaleX;
}

double DisplayObject::scaleY() const {
    return _scaleY;
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    placeByScaleAndRotation();
}

double DisplayObject::rotation() const {
    return _rotation;
}

void DisplayObject::setRotation(double degrees) {
    _rotation = degrees;
    placeByScaleAndRotation();
}

const ColorTransform& DisplayObject::colorTransform() const {
    return _colorTransform;
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    if (std::exchange(_colorTransform, transform) != transform) {
        invalidateParent();
    }
}

double DisplayObject::alpha() const {
    return _colorTransform.alphaMultiplier;
}

void DisplayObject::setAlpha(double alpha) {
    ColorTransform transform = _colorTransform;
    transform.alphaMultiplier = alpha;
    setColorTransform(transform);
}

bool DisplayObject::visible() const {
    return _isVisible;
}

void DisplayObject::setVisible(bool visible) {
    // Does not go through `invalidateParent`, which ignores hidden objects: when hiding, the flag
    // is already false and the parent would never hear of it.
    if (std::exchange(_isVisible, visible) != visible && _parent) {
        _parent->invalidate();
    }
}

const std::vector<Filter>& DisplayObject::filters() const {
    return _filters;
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    _filters = std::move(filters);
    invalidate();
}

bool DisplayObject::cacheAsBitmap() const {
    return _cacheAsBitmap;
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    // Caching does not alter the picture, so no revision changes.
    if (std::exchange(_cacheAsBitmap, cache) != cache) {
        _cache.reset();
    }
}

Rectangle DisplayObject::paintedBounds() const {
    const Rectangle content = paintedContentBounds();
    const Point reach = reachOf(_filters);
    // Empty content stays empty, since a filter's reach would otherwise give it an area.
    return content.isEmpty() ? Rectangle{} : content.inflated(reach.x, reach.y);
}

Rectangle DisplayObject::boundsIn(const DisplayObject& space) const {
    Matrix toSpace;
    const DisplayObject* object = this;
    for (; object && object != &space; object = object->_parent) {
        toSpace = toSpace.then(object->_matrix);
    }
    // If the walk met `space`, the matrix is complete. Otherwise it ran off the top and leads to
    // global space, from where the inverse of the other object's global matrix leads down.
    return (object ? toSpace : toSpace.then(space.globalMatrix().inverted())).boundsOf(bounds());
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return globalMatrix().inverted().apply(global);
}

Point DisplayObject::pointerPosition() const {
    // The parent answers in its own space, and undoing this object's matrix brings the point into
    // this one. The recursion ends at an override or at an object without a parent.
    return _parent ? _matrix.inverted().apply(_parent->pointerPosition()) : Point{};
}

Graphics* DisplayObject::graphics() {
    return nullptr;
}

void DisplayObject::drawInto(Bitmap& target, const Matrix& transform, const ColorTransform& colours) const {
    Canvas::render(*this, transform, target.rect()).blendInto(target, colours);
}

std::uint64_t DisplayObject::revision() const {
    return _revision;
}

void DisplayObject::invalidate() {
    // The call climbs from parent to parent, so every visible ancestor gets a new revision and
    // loses its cache too. It goes no further than the parent of the last visible object in that
    // chain.
    _revision = nextRevision();
    _cache.reset();
    invalidateParent();
}

Rectangle DisplayObject::paintedContentBounds() const {
    return bounds();
}

void DisplayObject::place(const Matrix& matrix) {
    // Setting an equal matrix costs no redraw.
    if (std::exchange(_matrix, matrix) != matrix) {
        invalidateParent();
    }
}

void DisplayObject::placeByScaleAndRotation() {
    // The translation comes last, so that scaling and turning leave the position where it is.
    place(Matrix::scaling(_scaleX, _scaleY)
              .then(Matrix::rotation(_rotation * RADIANS_PER_DEGREE))
              .then(Matrix::translation(_matrix.tx, _matrix.ty)));
}

void DisplayObject::invalidateParent() {
    // Changes under a hidden object need no redraw above it; `setVisible` tells the parent once it
    // shows again.
    if (_parent && _isVisible) {
        _parent->invalidate();
    }
}

Matrix DisplayObject::globalMatrix() const {
    return _parent ? _matrix.then(_parent->globalMatrix()) : _matrix;
}

} // namespace pm::display
