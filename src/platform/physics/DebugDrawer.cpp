/*
 * Turns the state of a space into outlines. Each shape is carried from its body's coordinates to
 * the space's and on to the display's, then drawn as a closed polygon, and the anchors of active
 * joints follow on top. Drawing only adds lines, so earlier ones stay until they are cleared.
 */
#include "platform/physics/DebugDrawer.hpp"

namespace pm::physics {

namespace {

constexpr double LINE_PIXELS = 1;
constexpr double ANCHOR_PIXELS = 6;

constexpr Argb STATIC_COLOUR = 0xFF202020;
constexpr Argb DYNAMIC_COLOUR = 0xFFE02020;
constexpr Argb PASSABLE_COLOUR = 0xFF2060E0;
constexpr Argb JOINT_COLOUR = 0xFFE0A000;

constexpr int CIRCLE_SIDES = 16;

// The turn comes first, about the body's own origin: a vertex at (1, 0) of a body at (10, 0) stays
// 1 unit from the body. The other order would swing it around the space's origin.
Matrix placeOf(const Body& body) {
    return Matrix::rotation(body.rotation()).then(Matrix::translation(body.position().x, body.position().y));
}

Argb colourOf(const Body& body, const Shape& shape) {
    // This is tested before the body's type, so a sensor on a static body shows as passable.
    if (!shape.isSolid()) {
        return PASSABLE_COLOUR;
    }
    return body.type() == BodyType::STATIC ? STATIC_COLOUR : DYNAMIC_COLOUR;
}

void outline(display::Graphics& graphics, const Polygon& polygon, const Matrix& transform) {
    // Starting from the last vertex closes the outline. There must be at least one vertex.
    graphics.moveTo(transform.apply(polygon.vertices.back()));
    for (const Point vertex : polygon.vertices) {
        graphics.lineTo(transform.apply(vertex));
    }
}

void outline(display::Graphics& graphics, const Circle& circle, const Matrix& transform) {
    outline(graphics, Polygon::regular(circle.radius, circle.radius, CIRCLE_SIDES),
            Matrix::translation(circle.centre.x, circle.centre.y).then(transform));
}

void mark(display::Graphics& graphics, const PivotJoint::Anchor& anchor, const Matrix& transform) {
    if (anchor.body) {
        const Point place = placeOf(*anchor.body).then(transform).apply(anchor.point);
        // The place is already in the display's units, so the mark keeps its size whatever the
        // scale of the space.
        outline(graphics, Circle{ANCHOR_PIXELS / 2, place}, {});
    }
}

} // namespace

void DebugDrawer::clear() {
    _display->graphics()->clear();
}

void DebugDrawer::draw(const Space& space, const Matrix& transform) {
    display::Graphics& graphics = *_display->graphics();
    for (const Body* body : space.bodies()) {
        const Matrix toDisplay = placeOf(*body).then(transform);
        for (const Shape& shape : body->shapes()) {
            graphics.lineStyle(LINE_PIXELS, colourOf(*body, shape));
            std::visit([&](const auto& geometry) { outline(graphics, geometry, toDisplay); }, shape.geometry);
        }
    }

    graphics.lineStyle(LINE_PIXELS, JOINT_COLOUR);
    for (const PivotJoint* joint : space.joints()) {
        if (joint->isActive()) {
            mark(graphics, joint->first(), transform);
            mark(graphics, joint->second(), transform);
        }
    }
}

} // namespace pm::physics
