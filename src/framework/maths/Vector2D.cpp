/*
 * Implements the vector arithmetic that works in place or returns plain values. The operations
 * that change a vector funnel into a few whole-vector assignments and return the same object, so
 * calls can be chained. Queries that need a difference work on a copy and leave their arguments
 * alone. Sines and cosines come from one helper, which chooses between the standard functions and
 * the fast approximation.
 */
#include "framework/maths/Vector2D.hpp"

#include "framework/maths/FastTrig.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Graphics.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pm {
namespace {

constexpr double MARK_THICKNESS = 0.01;
constexpr Argb OPAQUE = 0xFF000000;

struct Turn {
    double sine;
    double cosine;
};

Turn turnOf(double angle, bool fast) {
    return fast ? Turn{fastTrig::sin(angle), fastTrig::cos(angle)} : Turn{std::sin(angle), std::cos(angle)};
}

// Rounds -2.5 to -2: the floor is -3 and the remainder is exactly 0.5, so it steps up.
double roundHalfUp(double value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

// Shortens the decimal text and parses it again: 0.30000000000000004 at two places is read as
// "0.30". Text without a point leaves the value as it is, and a negative count of places keeps
// just the whole part.
double cutToPlaces(double value, int places) {
    const std::string text = numberText(value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        const std::size_t end = std::min(text.size(), point + 1 + std::max(places, 0));
        std::from_chars(text.data(), text.data() + end, value);
    }
    return value;
}

} // namespace

Vector2D Vector2D::newFromTrueCenter(const display::DisplayObject& displayObject,
                                     const display::DisplayObject& context) {
    return newFromRectCenter(displayObject.boundsIn(context));
}

Vector2D Vector2D::newFromRectCenter(const Rectangle& rect) {
    return {rect.centre().x, rect.centre().y};
}

Vector2D Vector2D::newFromMatrix(const Matrix& mat) {
    return {mat.tx, mat.ty};
}

double Vector2D::distance(const Vector2D& vector1, const Vector2D& vector2) {
    return Vector2D(vector1).subtractMod(vector2).length();
}

// The result points into the caller's span, so it is valid only as long as that storage is.
const Vector2D* Vector2D::nearest(const Vector2D& position, std::span<const Vector2D> others) {
    const auto found =
        std::ranges::min_element(others, {}, [&](const Vector2D& other) { return distance(position, other); });
    return found != others.end() ? &*found : nullptr;
}

double Vector2D::length() const {
    return std::sqrt(lengthSqr());
}

double Vector2D::lengthSqr() const {
    return dotProduct(*this);
}

// Swapping the usual arguments puts 0 at the top: (0, -1) gives 0 and (1, 0) gives a quarter turn.
double Vector2D::angle() const {
    return std::atan2(x, -y);
}

double Vector2D::angleTo(const Vector2D& vector) const {
    return Vector2D(vector).subtractMod(*this).angle();
}

double Vector2D::dotProduct(const Vector2D& vector) const {
    return x * vector.x + y * vector.y;
}

// A radius of 0 asks for exact equality and skips the square root; otherwise a point exactly on
// the radius still counts.
bool Vector2D::equals(const Vector2D& vector, double acceptRadius) const {
    return acceptRadius == 0 ? equalsNum(vector.x, vector.y) : distance(*this, vector) <= acceptRadius;
}

bool Vector2D::equalsNum(double otherX, double otherY) const {
    return x == otherX && y == otherY;
}

std::string Vector2D::toString() const {
    return "V2D[" + numberText(x) + ", " + numberText(y) + "]";
}

void Vector2D::mark(display::DisplayObject& object, std::uint32_t colour, double size) const {
    if (display::Graphics* graphics = object.graphics()) {
        // The colour carries no alpha of its own, so 0x00FF00 is drawn as 0xFF00FF00.
        graphics->lineStyle(MARK_THICKNESS, OPAQUE | colour);
        graphics->moveTo({x - size, y - size});
        graphics->lineTo({x + size, y + size});
        graphics->moveTo({x - size, y + size});
        graphics->lineTo({x + size, y - size});
    }
}

// The inverse of angle(): angle 0 with length 2 gives (0, -2).
void Vector2D::setFromAngle(double angle, double length, bool fast) {
    const Turn turn = turnOf(angle, fast);
    setFromNumbers(turn.sine * length, -turn.cosine * length);
}

void Vector2D::setFromMouse(const display::DisplayObject& displayObject) {
    setFromPoint(displayObject.pointerPosition());
}

void Vector2D::setFromDO(const display::DisplayObject& displayObject) {
    setFromPoint(displayObject.position());
}

void Vector2D::setToDO(display::DisplayObject& displayObject) const {
    displayObject.setPosition(toPoint());
}

// Counts in steps of `nearest`, so 0.6 with a step of 0.25 is 2.4 steps and becomes 0.5. The step
// must not be 0, as it is a divisor.
void Vector2D::roundToNearest(double nearest) {
    setFromNumbers(roundHalfUp(x / nearest) * nearest, roundHalfUp(y / nearest) * nearest);
}

void Vector2D::roundToPlaces(int places) {
    // Rounding has to come first, since the cut that follows merely drops digits: 1.239 must
    // become 1.24 before anything is cut.
    roundToNearest(std::pow(0.1, places));
    setFromNumbers(cutToPlaces(x, places), cutToPlaces(y, places));
}

Vector2D& Vector2D::addMod(const Vector2D& vector) {
    return addNumbersMod(vector.x, vector.y);
}

Vector2D& Vector2D::subtractMod(const Vector2D& vector) {
    return subtractNumbersMod(vector.x, vector.y);
}

Vector2D& Vector2D::multiplyMod(double factor) {
    return *this = {x * factor, y * factor};
}

Vector2D& Vector2D::divideMod(double factor) {
    return *this = {x / factor, y / factor};
}

Vector2D& Vector2D::multiplyVectorMod(const Vector2D& vector) {
    // Both products are computed before the assignment, so the argument may be this vector itself.
    return *this = {x * vector.x, y * vector.y};
}

Vector2D& Vector2D::addNumbersMod(double dx, double dy) {
    return *this = {x + dx, y + dy};
}

Vector2D& Vector2D::subtractNumbersMod(double dx, double dy) {
    return *this = {x - dx, y - dy};
}

Vector2D& Vector2D::rotateMod(double angle, bool fast) {
    const auto [s, c] = turnOf(angle, fast);
    // The new pair is complete before x or y is overwritten. A quarter turn takes (0, -1) to (-1,
    // 0).
    return *this = {x * c + y * s, y * c - x * s};
}

// The centre is taken by value because the subtraction changes this vector, which the caller may
// have passed as the centre too. The signs are opposite to those in rotateMod: a quarter turn
// about the origin takes (0, -1) to (1, 0).
Vector2D& Vector2D::rotateAboutMod(double angle, Vector2D center, bool fast) {
    const auto [s, c] = turnOf(angle, fast);
    subtractMod(center);
    setFromNumbers(x * c - y * s, x * s + y * c);
    return addMod(center);
}

Vector2D& Vector2D::normalisedMod(double t) {
    // Must be measured before the multiplication changes it: (3, 4) with t = 10 becomes (30, 40),
    // then (6, 8).
    const double oldLength = length();
    return multiplyMod(t).divideMod(oldLength);
}

Vector2D& Vector2D::atLeastMod(double l) {
    return length() >= l ? *this : normalisedMod(l);
}

Vector2D& Vector2D::upToMod(double l) {
    return length() <= l ? *this : normalisedMod(l);
}

// Compares squares, so a vector already within the limits costs no square root. Neither limit may
// be negative, because squaring drops the sign.
Vector2D& Vector2D::clampMod(double min, double max) {
    if (lengthSqr() < min * min) {
        return normalisedMod(min);
    }
    return lengthSqr() > max * max ? normalisedMod(max) : *this;
}

Vector2D& Vector2D::normalMod(bool clockWise) {
    return *this = clockWise ? Vector2D{-y, x} : Vector2D{y, -x};
}

// Takes away twice the part along the normal: (3, 4) against (0, -1) has k = 8 and becomes (3,
// -4). A normal of another length would change the vector's length.
Vector2D& Vector2D::reflectMod(const Vector2D& normal) {
    const double k = -2 * dotProduct(normal);
    return addNumbersMod(normal.x * k, normal.y * k);
}

Vector2D& Vector2D::switchDOMod(const display::DisplayObject& from, const display::DisplayObject& to) {
    // Global coordinates are the common ground between the two objects' local systems.
    setFromPoint(to.globalToLocal(from.localToGlobal(toPoint())));
    return *this;
}

Vector2D& Vector2D::inverseSquareMod() {
    // Keeps the direction and makes the length one over its old square: (0, 2) becomes (0, 0.25).
    return normalisedMod(1 / lengthSqr());
}

// t is not clamped: 0 stays here, 1 reaches the target, and values outside that range go past
// either end.
Vector2D& Vector2D::interpolateToMod(const Vector2D& vector, double t) {
    return addNumbersMod((vector.x - x) * t, (vector.y - y) * t);
}

} // namespace pm
