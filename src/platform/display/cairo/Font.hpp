#pragma once

#include "platform/display/TextField.hpp"
#include "platform/display/cairo/Canvas.hpp"

namespace pm::display {

/// The installed font that comes nearest to a text format. It is not hinted, so text has one shape at every scale.
/// Text that is not UTF-8 counts as empty.
class Font {
public:
    explicit Font(const TextFormat& format);

    [[nodiscard]] double ascent() const;
    [[nodiscard]] double lineHeight() const;

    /// How far the pen moves along a line of text.
    [[nodiscard]] double advance(std::string_view text) const;

    /// The extent of the letters, which can overhang the advance, when the baseline starts at `origin`.
    [[nodiscard]] Rectangle inkBounds(std::string_view text, Point origin) const;

    /// Fills the letters with the canvas's colour.
    void draw(Canvas& canvas, std::string_view text, Point origin) const;

private:
    [[nodiscard]] std::vector<cairo_glyph_t> glyphs(std::string_view text, Point origin) const;
    [[nodiscard]] cairo_text_extents_t extents(std::string_view text) const;

    Handle<cairo_scaled_font_t, cairo_scaled_font_destroy> _font;
    cairo_font_extents_t _metrics{};
};

} // namespace pm::display
