/*
 * Redraws the roots into one layer when their newest revision or the window size differs from the
 * last update.
 */
#include "platform/display/Compositor.hpp"

#include "platform/display/cairo/Canvas.hpp"

namespace pm::display {

bool Compositor::update(std::initializer_list<const DisplayObject*> roots, int width, int height) {
    const Rectangle window{0, 0, static_cast<double>(width), static_cast<double>(height)};
    std::uint64_t revision = 0;
    for (const DisplayObject* root : roots) {
        // Revisions come from one growing counter, so a change in any root lifts the maximum above
        // the old one.
        revision = std::max(revision, root->revision());
    }
    if (revision == _revision && window == _window) {
        return false;
    }
    _revision = revision;
    _window = window;

    Rectangle area;
    for (const DisplayObject* root : roots) {
        area = area.united(root->paintedBounds());
    }
    const bool wasEmpty = _picture.isEmpty();
    // An empty area is not inflated, as the margin alone would give it a size.
    _picture = Layer::covering(area.isEmpty() ? area : area.inflated(1, 1), window);
    if (_picture.isEmpty()) {
        return !wasEmpty;
    }
    Canvas canvas(_picture);
    for (const DisplayObject* root : roots) {
        // Painted directly, so a root's own matrix, tint and visibility play no part here.
        root->paint(canvas);
    }
    return true;
}

} // namespace pm::display
