#pragma once

#include "platform/bitmap/Bitmap.hpp"

namespace pm::display {

/// A drawing surface: records outlines, each with the fill and the line style that are current.
class Graphics {
public:
    void lineStyle(double thickness, Argb colour);
    void beginFill(Argb colour);
    void endFill();

    void moveTo(Point point);
    void lineTo(Point point);
    void drawRect(const Rectangle& rectangle);
    void drawRoundRect(const Rectangle& rectangle, double radius);
    void drawEllipse(const Rectangle& bounds);

    void clear();
};

} // namespace pm::display
