/*
 * Builds a card with one tile for each award, three to a row in landscape and two in portrait. The
 * call operator derives the body's size from the number of awards, then gives drawTile a sketch
 * moved to each tile's corner, so that a tile is drawn in its own coordinates.
 */
#include "platform/extensions/views/AchievementsView.hpp"

#include "platform/extensions/views/Emblems.hpp"
#include "platform/extensions/views/Palette.hpp"

#include <algorithm>

namespace pm::extensions {
namespace {

using namespace palette;
using enum display::FontWeight;
using enum display::TextAlign;

constexpr Rectangle TILE{0, 0, 364, 106};
constexpr double GAP = 14;

void drawTile(const Sketch& tile, const Award& award) {
    constexpr double TEXT_X = 106;
    constexpr double TEXT_WIDTH = TILE.width - TEXT_X - 16;
    const bool isWon = award.isUnlocked;
    tile.box(TILE, 24, isWon ? CREAM : MIST);
    tile.text(award.title, {TEXT_X, 39}, {30, isWon ? INK : SLATE, LEFT, BOLD, TEXT_WIDTH});
    tile.text(award.description, {TEXT_X, 71}, {22, isWon ? BRONZE : SLATE, LEFT, BOLD, TEXT_WIDTH});

    // At 0.76 the emblem is 76 wide and reaches from 16 to 92, clear of the text at 106.
    const Sketch badge = tile.at({54, 46}, 0.76, isWon ? -7 : 0);
    if (isWon) {
        emblems::rosette(badge, GOLD, DARK_GOLD, ACCENT);
        badge.text(award.badge, {}, {42, INK, CENTRE, BLACK, /*maxWidth=*/62});
    } else {
        emblems::rosette(badge, PAPER, STEEL, MOUNTAIN);
        emblems::padlock(badge.at({}, 1.3));
    }
}

} // namespace

Card AchievementsView::operator()(Orientation orientation) const {
    const std::size_t columns = orientation == Orientation::LANDSCAPE ? 3 : 2;
    const auto cornerOf = [](std::size_t column, std::size_t row) {
        return Point{static_cast<double>(column) * (TILE.width + GAP), static_cast<double>(row) * (TILE.height + GAP)};
    };
    // Rounds the rows up, then takes the corner one tile past the last: 10 awards in 3 columns
    // give 4 rows and the corner {1134, 480}. Less the trailing gaps, that is a body of 1120 x
    // 466.
    const Point end = cornerOf(columns, (awards.size() + columns - 1) / columns);

    Card card("Achievements", end.x - GAP, end.y - GAP);
    card.addTag(std::to_string(std::ranges::count_if(awards, &Award::isUnlocked)) + " of " +
                std::to_string(awards.size()));
    card.addCloseMark();
    for (std::size_t i = 0; i < awards.size(); ++i) {
        drawTile(card.body().at(cornerOf(i % columns, i / columns)), awards[i]);
    }
    return card;
}

} // namespace pm::extensions
