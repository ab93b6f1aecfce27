/*
 * Draws a shared bitmap as a display object. A null bitmap is allowed: it has empty bounds and
 * paints nothing, so both methods test for it.
 */
#include "platform/display/BitmapView.hpp"

#include "platform/display/cairo/Canvas.hpp"

namespace pm::display {

BitmapView::BitmapView(std::shared_ptr<const Bitmap> bitmap) : _bitmap(std::move(bitmap)) {}

const std::shared_ptr<const Bitmap>& BitmapView::bitmap() const {
    return _bitmap;
}

Rectangle BitmapView::bounds() const {
    return _bitmap ? _bitmap->rect() : Rectangle{};
}

void BitmapView::paint(Canvas& canvas) const {
    if (_bitmap) {
        canvas.draw(Layer::of(*_bitmap));
    }
}

} // namespace pm::display
