#pragma once

#include "platform/display/Container.hpp"
#include "platform/display/TextField.hpp"

#include <limits>

namespace pm::extensions {

struct Lettering {
    double size = 0;
    Argb colour = 0;
    display::TextAlign align = display::TextAlign::CENTRE;
    display::FontWeight weight = display::FontWeight::BOLD;
    double maxWidth = std::numeric_limits<double>::infinity(); ///< A line that is longer is made smaller.
};

/// Builds a picture of flat shapes and lettering, each above those before it. Copies draw on the same picture.
class Sketch {
public:
    [[nodiscard]] const std::shared_ptr<display::Container>& picture() const { return _picture; }

    /// A part of the picture with an origin, a scale and a clockwise turn of its own.
    [[nodiscard]] Sketch at(Point origin, double scale = 1, double degrees = 0) const;

    void box(const Rectangle& area, double radius, Argb colour) const;
    void disc(Point centre, double radius, Argb colour) const;

    /// The corners are rounded by growing the outline by `rounding`.
    void polygon(const std::vector<Point>& corners, Argb colour, double rounding = 0) const;
    void line(const std::vector<Point>& points, double thickness, Argb colour) const;

    /// One line, with the middle of its capitals at the anchor's height.
    void text(std::string text, Point anchor, const Lettering& lettering) const;

    /// Lines that are wrapped in an area.
    void paragraph(std::string text, const Rectangle& area, const Lettering& lettering) const;

private:
    [[nodiscard]] display::Graphics& addShape(Argb fill) const;
    [[nodiscard]] display::TextField& addField(std::string text, const Lettering& lettering) const;

    std::shared_ptr<display::Container> _picture = std::make_shared<display::Container>();
};

} // namespace pm::extensions
