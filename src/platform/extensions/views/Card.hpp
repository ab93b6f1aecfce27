#pragma once

#include "platform/extensions/views/Sketch.hpp"

#include <optional>

namespace pm::extensions {

enum class Orientation { LANDSCAPE, PORTRAIT };

/// What every view is drawn on: a sheet of paper with a title over a picture of the moor, and perhaps buttons.
/// Its units are about a pixel in a window of 1280 x 720.
class Card {
public:
    enum class Emphasis { MAIN, PLAIN };

    /// The size is that of the body.
    Card(std::string title, double width, double height);

    [[nodiscard]] const std::shared_ptr<display::Container>& picture() const { return _sheet.picture(); }
    [[nodiscard]] const Rectangle& area() const { return _area; }

    /// The space below the heading, with its origin at the top left.
    [[nodiscard]] const Sketch& body() const { return _body; }

    /// Puts a short note beside the title.
    void addTag(std::string text) const;

    /// Marks a card without buttons as one that can be closed.
    void addCloseMark() const;

    /// Buttons are numbered from 0 as they are added. The area is in the body.
    void addButton(std::string label, const Rectangle& area, Emphasis emphasis);
    [[nodiscard]] bool hasButtons() const { return !_buttons.empty(); }
    [[nodiscard]] std::optional<std::size_t> buttonAt(Point onStage) const;

    /// Sinks one button, or none, onto its lip.
    void showPressed(std::optional<std::size_t> button) const;

private:
    struct Button {
        Rectangle area;
        Sketch face;
    };

    void drawHeading(std::string title);

    Rectangle _area;
    Sketch _sheet;
    Sketch _body;
    double _titleEnd = 0;
    std::vector<Button> _buttons;
};

} // namespace pm::extensions
