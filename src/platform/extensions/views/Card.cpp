/*
 * Draws the frame that views share and keeps track of its buttons. The constructor lays down the
 * paper, then the heading, which also measures where the title ends for addTag, and last opens the
 * body that views draw in. A button is a fixed lip with a movable face: buttonAt finds the one
 * beneath a point of the stage, and showPressed moves the faces.
 */
#include "platform/extensions/views/Card.hpp"

#include "platform/extensions/views/Emblems.hpp"
#include "platform/extensions/views/Palette.hpp"

namespace pm::extensions {
namespace {

using namespace palette;
using display::FontWeight;
using display::TextAlign;

constexpr double HEADING_HEIGHT = 132;
constexpr double TITLE_Y = 56;
constexpr double PADDING = 28;
constexpr double CORNER_RADIUS = 38;
constexpr double LIP = 10;
constexpr double BUTTON_TRAVEL = 7;

} // namespace

Card::Card(std::string title, double width, double height)
    : _area{0, 0, width + 2 * PADDING, HEADING_HEIGHT + height + 2 * PADDING + LIP} {
    _sheet.box({0, HEADING_HEIGHT, _area.width, _area.height - HEADING_HEIGHT}, CORNER_RADIUS, STEEL);
    // Ends LIP above the bottom, so that the darker box beneath shows there as an edge. The
    // heading hides its rounded top.
    _sheet.box({0, CORNER_RADIUS, _area.width, _area.height - CORNER_RADIUS - LIP}, CORNER_RADIUS, PAPER);
    drawHeading(std::move(title));
    _body = _sheet.at({PADDING, HEADING_HEIGHT + PADDING});
}

void Card::addTag(std::string text) const {
    // A title shrunk to its limit ends 204 before the right edge, so the tag ends 54 before it,
    // just clear of the close mark, which begins at 48.
    const Rectangle tag{_titleEnd + 22, TITLE_Y - 22, 128, 44};
    _sheet.box(tag, tag.height / 2, INK);
    _sheet.text(std::move(text), tag.centre(), {.size = 26, .colour = GOLD, .maxWidth = tag.width - 24});
}

void Card::addCloseMark() const {
    const Sketch mark = _sheet.at({_area.right() - 18, 18});
    mark.disc({0, 5}, 30, DARK_ACCENT);
    mark.disc({}, 30, ACCENT);
    mark.line({{-10, -10}, {10, 10}}, 8, PAPER);
    mark.line({{10, -10}, {-10, 10}}, 8, PAPER);
}

void Card::addButton(std::string label, const Rectangle& area, Emphasis emphasis) {
    const bool isMain = emphasis == Emphasis::MAIN;
    const Rectangle top{area.x, area.y, area.width, area.height - LIP};
    const double radius = top.height * 0.3;
    _body.box({top.x, top.y + LIP, top.width, top.height}, radius, isMain ? DARK_ACCENT : STEEL);

    // A sketch of its own at the body's origin: its contents keep the body's coordinates, yet it
    // can move without the lip.
    const Sketch face = _body.at({});
    face.box(top, radius, isMain ? ACCENT : MIST);
    face.text(std::move(label), top.centre(),
              {.size = top.height * 0.48, .colour = isMain ? PAPER : INK, .maxWidth = top.width - 2 * radius});
    _buttons.push_back({area, face});
}

std::optional<std::size_t> Card::buttonAt(Point onStage) const {
    // Undoes the card's place and scale on the stage, since the areas are in the body's units.
    const Point inBody = _body.picture()->globalToLocal(onStage);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons[i].area.contains(inBody)) {
            return i;
        }
    }
    return std::nullopt;
}

void Card::showPressed(std::optional<std::size_t> button) const {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // An empty button equals no index, so every face then goes back to 0.
        _buttons[i].face.picture()->setPosition({0, button == i ? BUTTON_TRAVEL : 0});
    }
}

void Card::drawHeading(std::string title) {
    constexpr double GROUND_Y = HEADING_HEIGHT - 14;
    const double width = _area.width;
    _sheet.box({0, 0, width, GROUND_Y}, CORNER_RADIUS, HORIZON);
    _sheet.box({0, CORNER_RADIUS, width, GROUND_Y - CORNER_RADIUS}, 0, HORIZON);
    // One unit below the ground line, so that the grass drawn next covers its foot.
    emblems::moor(_sheet.at({0, GROUND_Y + 1}), width);
    _sheet.box({0, GROUND_Y, width, HEADING_HEIGHT - GROUND_Y}, 0, GRASS);
    _sheet.box({0, GROUND_Y, width, 5}, 0, LIT_GRASS);

    const Sketch lettering = _sheet.at({});
    lettering.text(std::move(title), {PADDING + 8, TITLE_Y},
                   {56, INK, TextAlign::LEFT, FontWeight::BLACK, /*maxWidth=*/width - 240});
    _titleEnd = lettering.picture()->bounds().right();
}

} // namespace pm::extensions
