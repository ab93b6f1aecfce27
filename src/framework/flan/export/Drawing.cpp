/*
 * Renders a display object into a bitmap sized for its bounds, filter margin and edge, and keeps
 * the bounds so that pixels can be traced back to the object's own space. The size is checked
 * before the bitmap is made; then the object, or a randomly coloured box in the no-draw mode, is
 * painted. Trimming comes last because it looks at the painted pixels.
 */
#include "framework/flan/export/Drawing.hpp"

#include "framework/flan/export/FlAnExporter.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/core/Random.hpp"

#include <cmath>
#include <stdexcept>

namespace pm {
namespace {

// Takes the widest blur in either direction, not the sum over the filters; without filters it is
// 0.
double filterPadding(const display::DisplayObject& object) {
    double padding = 0;
    for (const display::Filter& filter : object.filters()) {
        const display::BlurFilter blur = display::blurOf(filter);
        padding = std::max({padding, blur.blurX, blur.blurY});
    }
    return padding;
}

Point pixelsPerUnit(const Drawing::Style& style) {
    return style.scale * style.quality;
}

Bitmap blankBitmap(const display::DisplayObject& object, const Rectangle& bounds, const Drawing::Style& style) {
    // A scale that was capped to give a whole number of pixels must not gain another through rounding.
    constexpr double ROUNDING_PIXELS = 1e-9;
    const Point density = pixelsPerUnit(style);
    // A width of 10.2 units at density 2 with edge 4 takes 21 + 8 = 29 pixels, while
    // 100.0000000001 pixels still count as 100.
    const double width = std::ceil(bounds.width * density.x - ROUNDING_PIXELS) + 2 * style.edge;
    const double height = std::ceil(bounds.height * density.y - ROUNDING_PIXELS) + 2 * style.edge;

    // A NaN fails the comparisons, so it is refused too, before the cast to int.
    const auto isPossible = [](double side) { return side >= 1 && side <= Bitmap::MAX_SIDE_PIXELS; };
    if (!isPossible(width) || !isPossible(height)) {
        Diagnostics::print("[FlanExporter.drawGraphic] No bitmap for bounds (", bounds.x, ", ", bounds.y, ", ",
                           bounds.width, ", ", bounds.height, "), quality ", style.quality, ", scale ", style.scale.x,
                           " x ", style.scale.y, ", edge ", style.edge);
        throw std::runtime_error("The picture of " + object.name() + " cannot be " + numberText(width) + " x " +
                                 numberText(height) + " pixels");
    }
    return {static_cast<int>(width), static_cast<int>(height), FlAnExporter::blankColor};
}

void fillWithPlaceholder(Bitmap& bitmap, const Rectangle& ownBounds, Point density) {
    constexpr Argb OPAQUE_BLACK = 0xFF000000;
    constexpr int WHITE = 0xFFFFFF;
    const Point size{ownBounds.width * density.x, ownBounds.height * density.y};
    const Point corner = bitmap.rect().centre() - size / 2;
    // The number added is at most 0xFFFFFF, so it changes the colour but not the alpha byte.
    bitmap.fillRect({corner.x, corner.y, size.x, size.y}, OPAQUE_BLACK + Random::below(WHITE));
}

Drawing trimmed(const Drawing& drawing, Point density) {
    const Rectangle kept = drawing.bitmap.visibleBounds().inflated(1, 1);
    Bitmap bitmap(static_cast<int>(kept.width), static_cast<int>(kept.height), FlAnExporter::blankColor);
    bitmap.copyPixels(drawing.bitmap, kept, {});

    Rectangle bounds = drawing.bounds;
    // The corner moves by what was cut: 6 pixels at density 2 are 3 units. This keeps the mapping
    // from points to pixels, edge included, true for the smaller bitmap.
    bounds.x += kept.x / density.x;
    bounds.y += kept.y / density.y;
    bounds.width -= (drawing.bitmap.width() - kept.width) / density.x;
    bounds.height -= (drawing.bitmap.height() - kept.height) / density.y;
    return {bounds, std::move(bitmap)};
}

} // namespace

Drawing Drawing::of(const display::DisplayObject& object, const Style& style, const Rectangle& area) {
    const Point padding = style.scale * filterPadding(object);
    const Rectangle bounds = (area.isEmpty() ? object.bounds() : area).inflated(padding.x, padding.y);
    const Point density = pixelsPerUnit(style);

    Drawing drawing{bounds, blankBitmap(object, bounds, style)};
    if (FlAnExporter::noDrawMode) {
        fillWithPlaceholder(drawing.bitmap, object.bounds(), density);
    } else {
        // The edge is added after scaling, so it stays in pixels: with corner -5, density 2 and
        // edge 4, point 0 lands on pixel 14.
        const Matrix toPixels = Matrix::translation(-bounds.x, -bounds.y)
                                    .then(Matrix::scaling(density.x, density.y))
                                    .then(Matrix::translation(style.edge, style.edge));
        object.drawInto(drawing.bitmap, toPixels, style.colours);
    }
    if (style.trim) {
        return trimmed(drawing, density);
    }
    return drawing;
}

display::ColorTransform Drawing::coloursOf(const display::DisplayObject& object, bool fullAlpha) {
    display::ColorTransform colours = object.colorTransform();
    if (fullAlpha) {
        colours.alphaMultiplier = 1;
        colours.alphaOffset = 0;
    }
    // Works from the inside out. The ancestors' fades stay even with `fullAlpha`: an own alpha of
    // 0.5 under a parent's 0.5 then gives 0.5 instead of 0.25.
    for (const display::Container* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        colours = colours.then(ancestor->colorTransform());
    }
    return colours;
}

} // namespace pm
