/*
 * Breaks text into lines, places each on its baseline and draws them, clipped to the box if there
 * is one. `bounds` and `paint` share a layout that is made on demand and kept until the text, the
 * box or the scrolling changes. Empty text returns early from both, before any font is loaded.
 */
#include "platform/display/TextField.hpp"

#include "platform/display/cairo/Font.hpp"

#include <limits>

namespace pm::display {
namespace {

/// The end of the longest run of words that fits the width, or of the first word if even that does not.
std::size_t wrapPoint(std::string_view paragraph, const Font& font, double width) {
    // Without a box the width is infinite, so this answers at once and lines end only at line
    // breaks.
    if (font.advance(paragraph) <= width) {
        return paragraph.size();
    }
    const auto wordEnd = [paragraph](std::size_t from) {
        return std::min(paragraph.find(' ', from), paragraph.size());
    };
    std::size_t end = wordEnd(0);
    // Each step measures the whole line up to the next space. If every letter and space is 1 wide,
    // "aa bb cc" in a width of 5 tries 5, which fits, then 8, which does not, and ends at 5.
    while (end < paragraph.size() && font.advance(paragraph.substr(0, wordEnd(end + 1))) <= width) {
        end = wordEnd(end + 1);
    }
    return end;
}

std::vector<std::string_view> splitIntoLines(std::string_view text, const Font& font, double width) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = wrapPoint(text.substr(0, text.find('\n')), font, width);
        lines.push_back(text.substr(0, end));
        // Drops the space or line break that ended the line, so every round shortens the text.
        // "a\n\nb" gives "a", an empty line and "b", while a line break at the very end adds no
        // line.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// A word wider than the box makes the spare width negative: centred, it sticks out on both sides,
// and right-aligned, on the left.
double indent(TextAlign align, double spareWidth) {
    if (align == TextAlign::LEFT) {
        return 0;
    }
    return align == TextAlign::CENTRE ? spareWidth / 2 : spareWidth;
}

} // namespace

TextField::TextField(TextFormat format, std::string text) : _format(std::move(format)), _text(std::move(text)) {}

const std::string& TextField::text() const {
    return _text;
}

void TextField::setText(std::string text) {
    // Setting the same text again keeps the layout and the scrolling.
    if (text != _text) {
        _text = std::move(text);
        _isScrolledToEnd = false;
        invalidateLayout();
    }
}

void TextField::appendText(std::string_view text) {
    _text += text;
    invalidateLayout();
}

void TextField::setSize(double width, double height) {
    _box = Rectangle{0, 0, width, height};
    invalidateLayout();
}

void TextField::scrollToEnd() {
    _isScrolledToEnd = true;
    invalidateLayout();
}

Rectangle TextField::bounds() const {
    if (_box) {
        return *_box;
    }
    return _text.empty() ? Rectangle{} : layout().extent;
}

void TextField::paint(Canvas& canvas) const {
    if (_text.empty()) {
        return;
    }
    if (_box) {
        cairo_rectangle(canvas.context(), 0, 0, _box->width, _box->height);
        cairo_clip(canvas.context());
    }
    const Font font(_format);
    canvas.setColour(_format.colour);
    for (const Line& line : layout().lines) {
        font.draw(canvas, line.text, line.origin);
    }
}

void TextField::invalidateLayout() {
    // `layout` returns a stored result unchecked, so a change that skipped this would go on
    // showing the old lines.
    _layout.reset();
    invalidate();
}

const TextField::Layout& TextField::layout() const {
    if (_layout) {
        return *_layout;
    }
    const Font font(_format);
    const auto lines = splitIntoLines(_text, font, _box ? _box->width : std::numeric_limits<double>::infinity());
    const double lineHeight = font.lineHeight() + _format.leading;
    Rectangle block{0, 0, 0, static_cast<double>(lines.size()) * lineHeight};
    for (const std::string_view line : lines) {
        block.width = std::max(block.width, font.advance(line));
    }
    // Without a box, lines are aligned within the widest of them.
    const Rectangle box = _box.value_or(block);

    Layout result{.lines = {}, .extent = block};
    // In a box 50 high, a block of 80 starts at -30, so its last line ends at the bottom edge.
    // Text that fits stays at the top.
    double top = _isScrolledToEnd ? std::min(box.height - block.height, 0.0) : 0;
    for (const std::string_view line : lines) {
        const Point origin{indent(_format.align, box.width - font.advance(line)), top + font.ascent()};
        result.lines.push_back({std::string(line), origin});
        // Letters can lean out of their line's advance or height, and the bounds of a field
        // without a box have to include them.
        result.extent = result.extent.united(font.inkBounds(line, origin));
        top += lineHeight;
    }
    return _layout.emplace(std::move(result));
}

} // namespace pm::display
