/*
 * Renders an SVG document into a layer fitted to what it shows, and looks up installed fonts.
 * `draw` loads the document twice: `inkOf` first measures the shapes in the document's units, then
 * the layer is chosen from that measure, and the second load gets a view box that matches the
 * layer. Errors reported by librsvg become exceptions through `throwIfSet`.
 */
#include "tools/baker/rsvg/Svg.hpp"

#include "platform/display/cairo/Canvas.hpp"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <sstream>
#include <stdexcept>

namespace pm::baker::svg {
namespace {

using Svg = Handle<RsvgHandle, g_object_unref>;

/// All that a picture may cover, in pixels from its origin.
constexpr Rectangle LARGEST_AREA = Rectangle::centred(8192, 8192);

/// How far, in units, a filter may draw outside the shapes: the renderer measures only those.
constexpr double FILTER_REACH = 12;

// Takes ownership of the error. The exception copies the message before the handle frees it.
void throwIfSet(GError* error) {
    if (error != nullptr) {
        const Handle<GError, g_error_free> owned(error);
        throw std::runtime_error(owned->message);
    }
}

/// The document, seen through `viewBox` in place of its own.
Svg load(const pugi::xml_document& document, const Rectangle& viewBox) {
    // The changes are made to a copy, so the caller's document keeps its own frame and can be
    // loaded again.
    pugi::xml_document framed;
    framed.reset(document);
    pugi::xml_node root = framed.document_element();
    // The old width and height must go too, or they would still affect the scale. Removing an
    // attribute that is absent does nothing.
    for (const char* name : {"viewBox", "width", "height"}) {
        root.remove_attribute(name);
    }
    std::ostringstream box;
    // A stream's usual 6 digits would turn 1234.5678 into 1234.57 and shift the picture.
    box.precision(12);
    box << viewBox.x << ' ' << viewBox.y << ' ' << viewBox.width << ' ' << viewBox.height;
    root.append_attribute("viewBox") = box.str().c_str();

    std::ostringstream stream;
    framed.save(stream, "", pugi::format_raw);
    const std::string text = stream.str();
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    throwIfSet(error);
    return svg;
}

Rectangle inkOf(const pugi::xml_document& document) {
    // The viewport and the view box are both 1 by 1, so one unit maps to one and the ink comes
    // back in the document's units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(load(document, {0, 0, 1, 1}).get(), nullptr, &viewport, &ink, nullptr, &error);
    throwIfSet(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

} // namespace

bool hasFont(const std::string& family, int weight) {
    const Handle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Fontconfig has its own scale of weights: CSS 700 becomes 200 there.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    // Listing returns only fonts that fit the pattern, whereas matching would offer a substitute
    // for a missing one.
    const Handle<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, pattern.get(), nullptr));
    return fonts && fonts->nfont > 0;
}

Drawing draw(const pugi::xml_document& document, double pixelsPerUnit) {
    const Rectangle ink = inkOf(document);
    if (ink.isEmpty()) {
        throw std::runtime_error("it shows nothing");
    }
    // The margin is added before scaling, so at 2 pixels per unit it is 24 pixels.
    const Rectangle area =
        Matrix::scaling(pixelsPerUnit, pixelsPerUnit).boundsOf(ink.inflated(FILTER_REACH, FILTER_REACH));
    Drawing drawing{display::Layer::covering(area, LARGEST_AREA), pixelsPerUnit};

    const display::Layer& pixels = drawing.pixels;
    // Taken from the layer and not from `area`, so that each pixel is exactly 1 / `pixelsPerUnit`
    // units: a layer starting at -30 with 2 pixels per unit gives -15.
    const Rectangle viewBox{pixels.x / pixelsPerUnit, pixels.y / pixelsPerUnit, pixels.width / pixelsPerUnit,
                            pixels.height / pixelsPerUnit};
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.width), static_cast<double>(pixels.height)};
    // The viewport starts at 0, 0, and this moves it to the layer's corner.
    const display::Canvas canvas(drawing.pixels, Matrix::translation(pixels.x, pixels.y));
    GError* error = nullptr;
    rsvg_handle_render_document(load(document, viewBox).get(), canvas.context(), &viewport, &error);
    throwIfSet(error);
    return drawing;
}

} // namespace pm::baker::svg
