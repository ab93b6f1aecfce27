/*
 * Carries pixels between bitmaps and premultiplied layers: a layer begins clear or as a copy of a
 * bitmap, can be tinted in place, and is laid over a bitmap at its own offset. Colour transforms
 * work on colours that are not premultiplied, so tinting converts each visible pixel there and, in
 * a layer, back.
 */
#include "platform/display/Layer.hpp"

#include <cmath>

namespace pm::display {

Layer Layer::covering(const Rectangle& area, const Rectangle& limit) {
    // Edges round outwards, so partly touched pixels count: an area from 1.2 to 3.5 gives left 1
    // and width 4 - 1 = 3.
    const double left = std::floor(std::max(area.left(), limit.left()));
    const double top = std::floor(std::max(area.top(), limit.top()));
    const double width = std::ceil(std::min(area.right(), limit.right())) - left;
    const double height = std::ceil(std::min(area.bottom(), limit.bottom())) - top;
    // A negative size, from an area beyond the limit, has to stop here, before it is cast to an
    // unsigned count.
    const bool hasPixels = !area.isEmpty() && width > 0 && height > 0;
    if (!hasPixels) {
        return {};
    }
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height),
            std::vector<Premultiplied>(static_cast<std::size_t>(width * height))};
}

Layer Layer::of(const Bitmap& bitmap) {
    Layer layer = covering(bitmap.rect(), bitmap.rect());
    std::ranges::transform(bitmap.pixels(), layer.pixels.begin(), premultiplied);
    return layer;
}

void Layer::tint(const ColorTransform& colours) {
    for (Premultiplied& pixel : pixels) {
        if (alphaOf(pixel) != 0) {
            pixel = premultiplied(colours.apply(unpremultiplied(pixel)));
        }
    }
}

void Layer::blendInto(Bitmap& target, const ColorTransform& colours) const {
    const bool isTinted = colours != ColorTransform{};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Premultiplied pixel = pixels[static_cast<std::size_t>(row) * width + column];
            if (alphaOf(pixel) == 0) {
                continue;
            }
            const Argb top = isTinted ? colours.apply(unpremultiplied(pixel)) : unpremultiplied(pixel);
            target.setPixel(x + column, y + row, blended(top, target.pixel(x + column, y + row)));
        }
    }
}

} // namespace pm::display
