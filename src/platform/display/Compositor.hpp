#pragma once

#include "platform/display/DisplayObject.hpp"

#include <initializer_list>

namespace pm::display {

/// Keeps the picture of the display list that the host lays over the GPU layer, and draws it only when it changes.
class Compositor {
public:
    /// Brings the picture up to date with the content of some trees, bottom first, in a window of this many pixels.
    /// Answers whether the picture changed. While the trees stay as they are, or show nothing, it allocates nothing.
    bool update(std::initializer_list<const DisplayObject*> roots, int width, int height);

    /// The part of the window that has anything in it; empty when nothing shows.
    [[nodiscard]] const Layer& picture() const { return _picture; }

private:
    Layer _picture;
    Rectangle _window;
    std::uint64_t _revision = 0;
};

} // namespace pm::display
