#pragma once

#include "platform/bitmap/Bitmap.hpp"

#include <functional>
#include <vector>

namespace pm::display {

class Canvas;

/// A drawing surface: records outlines, each with the fill and the line style that are current.
class Graphics {
public:
    explicit Graphics(std::function<void()> onChange);

    /// Lines have round ends and corners, and are never drawn thinner than a pixel. A thickness of 0 draws none.
    void lineStyle(double thickness, Argb colour);

    /// A colour of 0 fills nothing.
    void beginFill(Argb colour);

    void moveTo(Point point);
    void lineTo(Point point);
    void drawRoundRect(const Rectangle& rectangle, double radius);
    void drawEllipse(const Rectangle& bounds);

    /// Forgets the outlines, the fill and the line style.
    void clear();

    [[nodiscard]] Rectangle bounds() const;
    void paint(Canvas& canvas) const;

private:
    struct Style {
        Argb fill = 0;
        Argb line = 0;
        double thickness = 0;

        friend bool operator==(const Style&, const Style&) = default;
    };

    /// A run of straight lines through `points` or, without any, a box whose corners are quarters of an ellipse.
    struct Outline {
        Style style;
        std::vector<Point> points{};
        Rectangle box{};
        Point cornerRadii{};

        [[nodiscard]] Rectangle bounds() const;
        void trace(Canvas& canvas) const;
    };

    void addBox(const Rectangle& box, Point cornerRadii);

    std::function<void()> _onChange;
    std::vector<Outline> _outlines;
    Style _style;
    Point _pen;
    bool _isPenDown = false; ///< The last outline is a run of lines that ends at the pen.
};

} // namespace pm::display
