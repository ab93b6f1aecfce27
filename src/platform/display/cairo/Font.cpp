/*
 * Finds a font through Fontconfig, fixes it at one size as a Cairo scaled font, and measures and
 * draws text with it. Measuring and drawing both get their glyphs from `glyphs`, so they agree on
 * the shapes and their places. The font is made for an identity transform, so measurements are in
 * the text's own units, and the canvas's matrix enlarges the outlines only when they are drawn.
 */
#include "platform/display/cairo/Font.hpp"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

namespace pm::display {
namespace {

using FontFace = Handle<cairo_font_face_t, cairo_font_face_destroy>;

int fontconfigWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::BOLD:
        return FC_WEIGHT_BOLD;
    case FontWeight::BLACK:
        return FC_WEIGHT_BLACK;
    default:
        return FC_WEIGHT_REGULAR;
    }
}

// The pattern names only family and weight, as the size is given to the scaled font. It can be
// freed on return, because Cairo keeps a copy.
FontFace findFace(const TextFormat& format) {
    const Handle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(format.font.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, fontconfigWeight(format.weight));
    return FontFace(cairo_ft_font_face_create_for_pattern(pattern.get()));
}

} // namespace

Font::Font(const TextFormat& format) {
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Unhinted metrics are not rounded to whole pixels, so widths measured here still hold when
    // the canvas is scaled.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);

    const cairo_matrix_t size{format.size, 0, 0, format.size, 0, 0};
    const cairo_matrix_t identity{1, 0, 0, 1, 0, 0};
    _font.reset(cairo_scaled_font_create(findFace(format).get(), &size, &identity, options.get()));
    cairo_scaled_font_extents(_font.get(), &_metrics);
}

double Font::ascent() const {
    return _metrics.ascent;
}

double Font::lineHeight() const {
    // A font may state a height too small for its own letters. With height 14, ascent 12 and
    // descent 4 the answer is 16, so lines do not run into each other.
    return std::max(_metrics.height, _metrics.ascent + _metrics.descent);
}

double Font::advance(std::string_view text) const {
    return extents(text).x_advance;
}

Rectangle Font::inkBounds(std::string_view text, Point origin) const {
    // Bearings lead from the start of the baseline to the top left of the ink. A letter that rises
    // 9 above a baseline at 20 has a bearing of -9, so its box starts at 11.
    const cairo_text_extents_t ink = extents(text);
    return {origin.x + ink.x_bearing, origin.y + ink.y_bearing, ink.width, ink.height};
}

void Font::draw(Canvas& canvas, std::string_view text, Point origin) const {
    // As outlines, because Cairo's glyph pictures snap to whole pixels.
    const auto line = glyphs(text, origin);
    cairo_set_scaled_font(canvas.context(), _font.get());
    cairo_glyph_path(canvas.context(), line.data(), static_cast<int>(line.size()));
    // Filling also uses up the path, so the next line of text starts with an empty one.
    cairo_fill(canvas.context());
}

std::vector<cairo_glyph_t> Font::glyphs(std::string_view text, Point origin) const {
    // Given a null pointer, Cairo allocates the array itself. The handle frees it once the vector
    // has its copy.
    cairo_glyph_t* first = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(_font.get(), origin.x, origin.y, text.data(), static_cast<int>(text.size()),
                                     &first, &count, nullptr, nullptr, nullptr);
    const Handle<cairo_glyph_t, cairo_glyph_free> owner(first);
    return {first, first + count};
}

cairo_text_extents_t Font::extents(std::string_view text) const {
    const auto line = glyphs(text, {});
    cairo_text_extents_t result{};
    cairo_scaled_font_glyph_extents(_font.get(), line.data(), static_cast<int>(line.size()), &result);
    return result;
}

} // namespace pm::display

/// Read by LeakSanitizer. Fontconfig keeps what it knows of the fonts until the process ends, behind offsets that a
/// search for pointers cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
