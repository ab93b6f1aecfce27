/*
 * Shows a drawing's pixels at their size in units: 30 pixels at 3 to a unit measure 10.
 */
#include "tools/baker/Picture.hpp"

#include "platform/display/cairo/Canvas.hpp"

namespace pm::baker {

Picture::Picture(std::shared_ptr<const Drawing> drawing) : _drawing(std::move(drawing)) {}

Rectangle Picture::bounds() const {
    const display::Layer& pixels = _drawing->pixels;
    const double density = pixelsPerUnit();
    return {pixels.x / density, pixels.y / density, pixels.width / density, pixels.height / density};
}

void Picture::paint(display::Canvas& canvas) const {
    // The layer is laid out in pixels, so the canvas is shrunk first. This must match the division
    // in bounds.
    cairo_scale(canvas.context(), 1 / pixelsPerUnit(), 1 / pixelsPerUnit());
    canvas.draw(_drawing->pixels);
}

} // namespace pm::baker
