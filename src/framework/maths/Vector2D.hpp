#pragma once

#include "platform/core/Matrix.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace pm {

namespace display {
class DisplayObject;
}

/// A point or a direction in design coordinates. Angles are in radians: 0 points up, and they grow clockwise.
///
/// Operations that end in `Mod` change this vector and return it. Their twins without the ending leave it alone and
/// hand out a vector from a process-wide pool, which the caller may give back or simply let go.
class Vector2D final {
public:
    using Pooled = std::unique_ptr<Vector2D>;

    static const Vector2D UP;
    static const Vector2D DOWN;
    static const Vector2D LEFT;
    static const Vector2D RIGHT;
    static const Vector2D ORIGIN;

    double x = 0;
    double y = 0;

    // The pool. The vector that was given back last is handed out first.

    static void fillPool(std::size_t vectors);

    /// With a limit above 0 the pool does not grow beyond it.
    static void addToPool(std::size_t vectors, int limit = -1);

    static void returnToPool(Pooled vector);
    [[nodiscard]] static std::size_t poolSize();

    // Making vectors

    [[nodiscard]] static Pooled interpolate(const Vector2D& vector1, const Vector2D& vector2, double t);
    [[nodiscard]] static Pooled newFromPoint(Point point);
    [[nodiscard]] static Pooled newFromDisplayObject(const display::DisplayObject& displayObject);
    [[nodiscard]] static Pooled newFromMouse(const display::DisplayObject& displayObject);
    [[nodiscard]] static Pooled newFromAngle(double angle, double length = 1);
    [[nodiscard]] static Vector2D newFromTrueCenter(const display::DisplayObject& displayObject,
                                                    const display::DisplayObject& context);
    [[nodiscard]] static Vector2D newFromRectCenter(const Rectangle& rect);
    [[nodiscard]] static Vector2D newFromMatrix(const Matrix& mat);

    // Queries

    [[nodiscard]] static double distance(const Vector2D& vector1, const Vector2D& vector2);

    /// The earliest wins a tie; null for an empty list.
    [[nodiscard]] static const Vector2D* nearest(const Vector2D& position, std::span<const Vector2D> others);

    [[nodiscard]] double length() const;
    [[nodiscard]] double lengthSqr() const;
    [[nodiscard]] double angle() const;
    [[nodiscard]] double angleTo(const Vector2D& vector) const;
    [[nodiscard]] double dotProduct(const Vector2D& vector) const;
    [[nodiscard]] bool equals(const Vector2D& vector, double acceptRadius = 0) const;
    [[nodiscard]] bool equalsNum(double otherX, double otherY) const;
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] Point toPoint() const { return {x, y}; }

    /// Draws a small cross at this point, if the object has a drawing surface. The colour is 0xRRGGBB.
    void mark(display::DisplayObject& object, std::uint32_t colour = 0, double size = 1) const;

    // Setters

    void copy(const Vector2D& vector) { *this = vector; }
    void moveBy(const Vector2D& vector) { addMod(vector); }
    void setFromNumbers(double newX = 0, double newY = 0) { *this = {newX, newY}; }
    void setFromAngle(double angle, double length = 1, bool fast = false);
    void setFromPoint(Point point) { *this = {point.x, point.y}; }
    void setFromMouse(const display::DisplayObject& displayObject);
    void setFromDO(const display::DisplayObject& displayObject);
    void setToDO(display::DisplayObject& displayObject) const;

    /// Halves go towards positive infinity.
    void roundToNearest(double nearest = 0.01);

    /// Also cuts off what floating point leaves behind the last place.
    void roundToPlaces(int places = 2);

    // Arithmetic in place

    Vector2D& addMod(const Vector2D& vector);
    Vector2D& subtractMod(const Vector2D& vector);
    Vector2D& multiplyMod(double factor);
    Vector2D& divideMod(double factor);
    Vector2D& multiplyVectorMod(const Vector2D& vector);
    Vector2D& addNumbersMod(double dx = 0, double dy = 0);
    Vector2D& subtractNumbersMod(double dx = 0, double dy = 0);

    /// A positive angle turns counter-clockwise, into the frame of something that is turned by it.
    Vector2D& rotateMod(double angle, bool fast = false);

    /// A positive angle turns clockwise.
    Vector2D& rotateAboutMod(double angle, Vector2D center = ORIGIN, bool fast = false);

    /// A zero vector has no direction: this, and the three after it where they stretch it, give NaN.
    Vector2D& normalisedMod(double t = 1);
    Vector2D& atLeastMod(double l);
    Vector2D& upToMod(double l);
    Vector2D& clampMod(double min, double max);

    Vector2D& normalMod(bool clockWise = true);

    /// The normal has length 1.
    Vector2D& reflectMod(const Vector2D& normal);

    Vector2D& switchDOMod(const display::DisplayObject& from, const display::DisplayObject& to);
    Vector2D& inverseSquareMod();
    Vector2D& interpolateToMod(const Vector2D& vector, double t);

    // Arithmetic into a pooled vector

    [[nodiscard]] Pooled clone() const;
    [[nodiscard]] Pooled add(const Vector2D& vector) const;
    [[nodiscard]] Pooled subtract(const Vector2D& vector) const;
    [[nodiscard]] Pooled multiply(double factor) const;
    [[nodiscard]] Pooled divide(double factor) const;
    [[nodiscard]] Pooled multiplyVector(const Vector2D& vector) const;
    [[nodiscard]] Pooled addNumbers(double dx = 0, double dy = 0) const;
    [[nodiscard]] Pooled subtractNumbers(double dx = 0, double dy = 0) const;
    [[nodiscard]] Pooled rotate(double angle, bool fast = false) const;
    [[nodiscard]] Pooled rotateAbout(double angle, const Vector2D& center = ORIGIN, bool fast = false) const;
    [[nodiscard]] Pooled normalised(double t = 1) const;
    [[nodiscard]] Pooled atLeast(double l) const;
    [[nodiscard]] Pooled upTo(double l) const;
    [[nodiscard]] Pooled clamp(double min, double max) const;
    [[nodiscard]] Pooled normal(bool clockWise = true) const;
    [[nodiscard]] Pooled reflect(const Vector2D& normal) const;
    [[nodiscard]] Pooled switchDO(const display::DisplayObject& from, const display::DisplayObject& to) const;
    [[nodiscard]] Pooled inverseSquare() const;
    [[nodiscard]] Pooled interpolateTo(const Vector2D& vector, double t) const;
};

inline constexpr Vector2D Vector2D::UP{0, -1};
inline constexpr Vector2D Vector2D::DOWN{0, 1};
inline constexpr Vector2D Vector2D::LEFT{-1, 0};
inline constexpr Vector2D Vector2D::RIGHT{1, 0};
inline constexpr Vector2D Vector2D::ORIGIN{0, 0};

} // namespace pm
