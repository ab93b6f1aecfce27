/*
 * Records outlines and draws them later: each drawing call stores the style of that moment and
 * reports a change, and `paint` replays the list in order through Cairo. Successive `lineTo` calls
 * in one style extend a single run, so they are filled and joined as one shape. A different style,
 * a `moveTo` or a box ends the run.
 */
#include "platform/display/Graphics.hpp"

#include "platform/display/cairo/Canvas.hpp"

#include <cmath>
#include <numbers>

namespace pm::display {
namespace {

// Draws a quarter of a unit circle at each corner, clockwise from the bottom right, and lets
// `cairo_arc` add the straight sides between them. Scaling turns the quarters into parts of an
// ellipse, and is undone before the stroke so that the line keeps an even width. Both radii must
// be above zero, since a scale of 0 puts the context in error.
void traceRoundedBox(cairo_t* context, const Rectangle& box, Point radii) {
    constexpr double QUARTER_TURN = std::numbers::pi / 2;
    const Rectangle inner = box.inflated(-radii.x, -radii.y);
    double angle = 0;
    for (const Point centre : {Point{inner.right(), inner.bottom()}, Point{inner.left(), inner.bottom()},
                               Point{inner.left(), inner.top()}, Point{inner.right(), inner.top()}}) {
        cairo_save(context);
        cairo_translate(context, centre.x, centre.y);
        cairo_scale(context, radii.x, radii.y);
        cairo_arc(context, 0, 0, 1, angle, angle + QUARTER_TURN);
        cairo_restore(context);
        angle += QUARTER_TURN;
    }
    cairo_close_path(context);
}

/// In the current space, along the axis that is enlarged most.
double pixelSize(cairo_t* context) {
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    // Each column of the matrix is one unit along an axis, in pixels. At scales of 2 and 4 the
    // answer is 1 / 4 = 0.25.
    return 1 / std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
}

} // namespace

Graphics::Graphics(std::function<void()> onChange) : _onChange(std::move(onChange)) {}

void Graphics::lineStyle(double thickness, Argb colour) {
    _style.thickness = std::max(thickness, 0.0);
    _style.line = colour;
}

void Graphics::beginFill(Argb colour) {
    _style.fill = colour;
}

void Graphics::moveTo(Point point) {
    _pen = point;
    _isPenDown = false;
}

void Graphics::lineTo(Point point) {
    // The last outline is read only while the pen is down, which implies that there is one.
    if (!_isPenDown || _outlines.back().style != _style) {
        // A new run starts at the pen, so a change of style halfway leaves no gap.
        _outlines.push_back({.style = _style, .points = {_pen}});
    }
    _outlines.back().points.push_back(point);
    _pen = point;
    _isPenDown = true;
    _onChange();
}

void Graphics::drawRoundRect(const Rectangle& rectangle, double radius) {
    addBox(rectangle, {radius, radius});
}

void Graphics::drawEllipse(const Rectangle& bounds) {
    // These radii are too large on purpose: `addBox` halves them. A box of 40 by 20 gets radii 20
    // and 10, which is an ellipse.
    addBox(bounds, {std::abs(bounds.width), std::abs(bounds.height)});
}

void Graphics::clear() {
    _style = {};
    // This also lifts the pen, without which the next `lineTo` would look for a last outline in an
    // empty list.
    moveTo({});
    if (!_outlines.empty()) {
        _outlines.clear();
        _onChange();
    }
}

Rectangle Graphics::bounds() const {
    Rectangle all;
    for (const Outline& outline : _outlines) {
        all = all.united(outline.bounds());
    }
    return all;
}

void Graphics::paint(Canvas& canvas) const {
    cairo_t* context = canvas.context();
    const double onePixel = pixelSize(context);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    for (const Outline& outline : _outlines) {
        outline.trace(canvas);
        canvas.setColour(outline.style.fill);
        // The path is kept for the line. The stroke then clears it, even at width 0, so that the
        // next outline starts afresh.
        cairo_fill_preserve(context);
        canvas.setColour(outline.style.line);
        cairo_set_line_width(context, outline.style.thickness > 0 ? std::max(outline.style.thickness, onePixel) : 0);
        cairo_stroke(context);
    }
}

void Graphics::addBox(const Rectangle& box, Point cornerRadii) {
    const Rectangle upright = Matrix{}.boundsOf(box); // A negative size reaches left or up.
    // Opposite corners may meet but not overlap: radius 8 on a box of 30 by 10 becomes 8 across
    // and 5 down.
    const Point radii{std::min(cornerRadii.x, upright.width / 2), std::min(cornerRadii.y, upright.height / 2)};
    _outlines.push_back({.style = _style, .box = upright, .cornerRadii = radii});
    _isPenDown = false;
    _onChange();
}

Rectangle Graphics::Outline::bounds() const {
    Rectangle extent = box;
    if (!points.empty()) {
        const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
        const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
        extent = {left.x, top.y, right.x - left.x, bottom.y - top.y};
    }
    // Half the line lies outside the path. Points from (0, 0) to (10, 5) with thickness 4 reach
    // from (-2, -2) to (12, 7).
    return extent.inflated(style.thickness / 2, style.thickness / 2);
}

void Graphics::Outline::trace(Canvas& canvas) const {
    if (!points.empty()) {
        for (const Point point : points) {
            // On an empty path the first call only sets the starting point.
            cairo_line_to(canvas.context(), point.x, point.y);
        }
    } else if (cornerRadii.x > 0 && cornerRadii.y > 0) {
        traceRoundedBox(canvas.context(), box, cornerRadii);
    } else {
        cairo_rectangle(canvas.context(), box.x, box.y, box.width, box.height);
    }
}

} // namespace pm::display
