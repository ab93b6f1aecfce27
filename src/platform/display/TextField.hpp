#pragma once

#include "platform/display/DisplayObject.hpp"

#include <optional>
#include <string_view>

namespace pm::display {

enum class FontWeight { REGULAR, BOLD, BLACK };
enum class TextAlign { LEFT, CENTRE, RIGHT };

struct TextFormat {
    std::string font = "sans-serif";
    double size = 12;
    Argb colour = 0xFF000000;
    FontWeight weight = FontWeight::REGULAR;
    TextAlign align = TextAlign::LEFT;
    double leading = 0; ///< Added below each line.
};

/// Lines of UTF-8 text in one format, with the top-left corner at the origin.
class TextField final : public DisplayObject {
public:
    explicit TextField(TextFormat format, std::string text = {});

    [[nodiscard]] const std::string& text() const;
    void setText(std::string text);
    void appendText(std::string_view text);

    /// Gives the field a box in which the lines are wrapped, aligned and clipped. Without one it fits its text.
    void setSize(double width, double height);

    /// Scrolls so that the last line is in the box, until the text is replaced.
    void scrollToEnd();

    [[nodiscard]] Rectangle bounds() const override;
    void paint(Canvas& canvas) const override;

private:
    struct Line {
        std::string text;
        Point origin; ///< The left end of the baseline.
    };

    struct Layout {
        std::vector<Line> lines;
        Rectangle extent;
    };

    void invalidateLayout();

    /// Made when it is first needed, so that a field nobody sees loads no font.
    [[nodiscard]] const Layout& layout() const;

    TextFormat _format;
    std::string _text;
    std::optional<Rectangle> _box;
    bool _isScrolledToEnd = false;
    mutable std::optional<Layout> _layout;
};

} // namespace pm::display
