/*
 * Offers simple drawing calls on top of a display container. Each call adds a new child to the
 * picture, so later shapes lie over earlier ones, and at adds a nested picture with its own
 * origin, scale and rotation. The calls are const because they change the shared picture, not the
 * sketch. Shapes begin in addShape and texts in addField.
 */
#include "platform/extensions/views/Sketch.hpp"

#include "platform/display/Shape.hpp"

namespace pm::extensions {
namespace {

using display::TextAlign;

constexpr const char* FONT = "League Spartan";

/// From the top of a line to the middle of its capitals, in font sizes.
constexpr double CAPITALS_MIDDLE = 0.37;

/// In font sizes; the font's own lines nearly touch.
constexpr double LEADING = 0.25;

// Needs at least one point.
void trace(display::Graphics& graphics, const std::vector<Point>& points) {
    graphics.moveTo(points.front());
    for (const Point point : std::span(points).subspan(1)) {
        graphics.lineTo(point);
    }
}

} // namespace

Sketch Sketch::at(Point origin, double scale, double degrees) const {
    Sketch part;
    part._picture->setPosition(origin);
    part._picture->setScale(scale, scale);
    part._picture->setRotation(degrees);
    _picture->addChild(part._picture);
    return part;
}

void Sketch::box(const Rectangle& area, double radius, Argb colour) const {
    addShape(colour).drawRoundRect(area, radius);
}

void Sketch::disc(Point centre, double radius, Argb colour) const {
    addShape(colour).drawEllipse(Rectangle{centre.x, centre.y, 0, 0}.inflated(radius, radius));
}

void Sketch::polygon(const std::vector<Point>& corners, Argb colour, double rounding) const {
    display::Graphics& graphics = addShape(colour);
    // Half of the stroke falls outside the outline, so the shape grows by the rounding on every
    // side.
    graphics.lineStyle(2 * rounding, colour);
    trace(graphics, corners);
    graphics.lineTo(corners.front());
}

void Sketch::line(const std::vector<Point>& points, double thickness, Argb colour) const {
    // A fill without alpha keeps the inside of a bent line empty.
    display::Graphics& graphics = addShape(/*fill=*/0);
    graphics.lineStyle(thickness, colour);
    trace(graphics, points);
}

void Sketch::text(std::string text, Point anchor, const Lettering& lettering) const {
    display::TextField& field = addField(std::move(text), lettering);
    const double width = field.bounds().width;
    // Shrinks a text that is too wide but never enlarges one: 300 wide with a limit of 242 gives
    // 0.807.
    const double scale = width > lettering.maxWidth ? lettering.maxWidth / width : 1;
    // The point of the unscaled field that must land on the anchor, hence the scaling below. At
    // size 30 it is 11.1 down, or about 9 at a scale of 0.807.
    Point inField{0, CAPITALS_MIDDLE * lettering.size};
    if (lettering.align != TextAlign::LEFT) {
        inField.x = lettering.align == TextAlign::CENTRE ? width / 2 : width;
    }
    field.setScale(scale, scale);
    field.setPosition(anchor - inField * scale);
}

void Sketch::paragraph(std::string text, const Rectangle& area, const Lettering& lettering) const {
    display::TextField& field = addField(std::move(text), lettering);
    // The text gets a fixed area and is not shrunk, so the caller must leave enough room.
    field.setSize(area.width, area.height);
    field.setPosition({area.x, area.y});
}

display::Graphics& Sketch::addShape(Argb fill) const {
    const auto shape = std::make_shared<display::Shape>();
    _picture->addChild(shape);
    shape->graphics()->beginFill(fill);
    // The picture holds the shape, which keeps this reference valid after the local pointer is
    // gone.
    return *shape->graphics();
}

display::TextField& Sketch::addField(std::string text, const Lettering& lettering) const {
    const auto field = std::make_shared<display::TextField>(display::TextFormat{FONT, lettering.size, lettering.colour,
                                                                                lettering.weight, lettering.align,
                                                                                LEADING * lettering.size},
                                                            std::move(text));
    _picture->addChild(field);
    return *field;
}

} // namespace pm::extensions
