#pragma once

#include "platform/core/Matrix.hpp"
#include "platform/display/ColorTransform.hpp"
#include "platform/display/Pixel.hpp"

#include <vector>

namespace pm::display {

/// A rectangle of premultiplied pixels, in rows from the top left, and its place in a larger picture.
struct Layer {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<Premultiplied> pixels;

    /// A transparent layer over the whole pixels that `area` touches inside `limit`.
    [[nodiscard]] static Layer covering(const Rectangle& area, const Rectangle& limit);

    [[nodiscard]] static Layer of(const Bitmap& bitmap);

    [[nodiscard]] bool isEmpty() const { return pixels.empty(); }

    /// Pixels that nothing was drawn on stay clear, whatever the alpha offset.
    void tint(const ColorTransform& colours);

    /// Lays the layer, tinted, over a bitmap.
    void blendInto(Bitmap& target, const ColorTransform& colours) const;
};

/// An object's content and filters, as they were last drawn.
struct LayerCache {
    Layer layer;
    Matrix transform;
};

} // namespace pm::display
