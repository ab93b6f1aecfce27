// The vector pool, and the operations that hand out vectors from it.
#include "framework/maths/Vector2D.hpp"
#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace pm {
namespace {

// Owns the idle vectors; those handed out belong to their callers. Nothing here locks it, so calls
// that use the pool must not run at the same time on different threads.
std::vector<Vector2D::Pooled> vectorPool;

} // namespace

// Tops the pool up to a total, rather than adding that many. A pool that is already larger is left
// as it is.
void Vector2D::fillPool(std::size_t vectors) {
    while (vectorPool.size() < vectors) {
        vectorPool.push_back(std::make_unique<Vector2D>());
    }
}

void Vector2D::addToPool(std::size_t vectors, int limit) {
    const std::size_t wanted = vectorPool.size() + vectors;
    // With 5 idle vectors, adding 10 under a limit of 12 fills up to 12, not 15. A limit below the
    // present size adds nothing and removes nothing.
    fillPool(limit > 0 ? std::min<std::size_t>(wanted, limit) : wanted);
}

void Vector2D::returnToPool(Pooled vector) {
    // Keeps null out of the pool, since clone() writes through whatever it takes from there.
    if (vector) {
        vectorPool.push_back(std::move(vector));
    }
}

std::size_t Vector2D::poolSize() {
    return vectorPool.size();
}

// The one way out of the pool, which the other pooled operations reach in the end. An empty pool
// is no error: the vector is then allocated.
Vector2D::Pooled Vector2D::clone() const {
    if (vectorPool.empty()) {
        return std::make_unique<Vector2D>(*this);
    }
    Pooled vector = std::move(vectorPool.back());
    // Moving out left a null pointer in the last slot, which has to go before the next caller
    // looks there.
    vectorPool.pop_back();
    *vector = *this;
    return vector;
}

Vector2D::Pooled Vector2D::interpolate(const Vector2D& vector1, const Vector2D& vector2, double t) {
    return vector1.interpolateTo(vector2, t);
}

Vector2D::Pooled Vector2D::newFromPoint(Point point) {
    return Vector2D{point.x, point.y}.clone();
}

Vector2D::Pooled Vector2D::newFromDisplayObject(const display::DisplayObject& displayObject) {
    return newFromPoint(displayObject.position());
}

Vector2D::Pooled Vector2D::newFromMouse(const display::DisplayObject& displayObject) {
    return newFromPoint(displayObject.pointerPosition());
}

Vector2D::Pooled Vector2D::newFromAngle(double angle, double length) {
    // The standard functions measure from the positive x axis, so a quarter turn is taken off to
    // make 0 point up. Angle 0 with length 2 gives (0, -2), but for a tiny rounding error in x.
    const double polarAngle = angle - std::numbers::pi / 2;
    return newFromPoint({length * std::cos(polarAngle), length * std::sin(polarAngle)});
}

// The pattern of the operations below: change a temporary copy in place, then clone the result.
// The temporary lives until the end of the statement, so the reference that the in-place call
// returns is still valid when clone() reads it.
Vector2D::Pooled Vector2D::add(const Vector2D& vector) const {
    return Vector2D(*this).addMod(vector).clone();
}

Vector2D::Pooled Vector2D::subtract(const Vector2D& vector) const {
    return Vector2D(*this).subtractMod(vector).clone();
}

Vector2D::Pooled Vector2D::multiply(double factor) const {
    return Vector2D(*this).multiplyMod(factor).clone();
}

Vector2D::Pooled Vector2D::divide(double factor) const {
    return Vector2D(*this).divideMod(factor).clone();
}

Vector2D::Pooled Vector2D::multiplyVector(const Vector2D& vector) const {
    return Vector2D(*this).multiplyVectorMod(vector).clone();
}

Vector2D::Pooled Vector2D::addNumbers(double dx, double dy) const {
    return Vector2D(*this).addNumbersMod(dx, dy).clone();
}

Vector2D::Pooled Vector2D::subtractNumbers(double dx, double dy) const {
    return Vector2D(*this).subtractNumbersMod(dx, dy).clone();
}

Vector2D::Pooled Vector2D::rotate(double angle, bool fast) const {
    return Vector2D(*this).rotateMod(angle, fast).clone();
}

Vector2D::Pooled Vector2D::rotateAbout(double angle, const Vector2D& center, bool fast) const {
    return Vector2D(*this).rotateAboutMod(angle, center, fast).clone();
}

Vector2D::Pooled Vector2D::normalised(double t) const {
    return Vector2D(*this).normalisedMod(t).clone();
}

Vector2D::Pooled Vector2D::atLeast(double l) const {
    return Vector2D(*this).atLeastMod(l).clone();
}

Vector2D::Pooled Vector2D::upTo(double l) const {
    return Vector2D(*this).upToMod(l).clone();
}

// Even a vector that is already within the limits yields a separate pooled one, which the caller
// owns.
Vector2D::Pooled Vector2D::clamp(double min, double max) const {
    return Vector2D(*this).clampMod(min, max).clone();
}

Vector2D::Pooled Vector2D::normal(bool clockWise) const {
    return Vector2D(*this).normalMod(clockWise).clone();
}

Vector2D::Pooled Vector2D::reflect(const Vector2D& normal) const {
    return Vector2D(*this).reflectMod(normal).clone();
}

Vector2D::Pooled Vector2D::switchDO(const display::DisplayObject& from, const display::DisplayObject& to) const {
    return Vector2D(*this).switchDOMod(from, to).clone();
}

Vector2D::Pooled Vector2D::inverseSquare() const {
    return Vector2D(*this).inverseSquareMod().clone();
}

// The static interpolate() ends here, with its first vector as the start.
Vector2D::Pooled Vector2D::interpolateTo(const Vector2D& vector, double t) const {
    return Vector2D(*this).interpolateToMod(vector, t).clone();
}

} // namespace pm
