/*
 * Draws a poster with a headline, a message and four stars, and below it two buttons that together
 * fill its width. The orientation changes nothing, and the advert's link is not drawn.
 */
#include "platform/extensions/views/AdvertView.hpp"

#include "platform/extensions/views/Emblems.hpp"
#include "platform/extensions/views/Palette.hpp"

namespace pm::extensions {

Card AdvertView::operator()(Orientation /*orientation*/) const {
    using namespace palette;
    constexpr Rectangle POSTER{0, 0, 620, 240};
    constexpr double MIDDLE = POSTER.centre().x;
    // Leaves 90 free at each side; a wider text is shrunk to the 440 between.
    constexpr double TEXT_WIDTH = POSTER.width - 180;

    Card card("Half-time", POSTER.width, 348);
    card.addTag("Advert");
    const Sketch& body = card.body();
    body.box(POSTER, 24, INK);
    emblems::star(body.at({56, 58}, 0.36, -12), GOLD);
    emblems::star(body.at({104, 32}, 0.16, 14), HORIZON);
    emblems::star(body.at({566, 184}, 0.3, 12), GOLD);
    emblems::star(body.at({584, 138}, 0.14, -10), HORIZON);
    body.text(advert.headline, {MIDDLE, 96},
              {.size = 104, .colour = GOLD, .weight = display::FontWeight::BLACK, .maxWidth = TEXT_WIDTH});
    body.text(advert.message, {MIDDLE, 176}, {.size = 30, .colour = PAPER, .maxWidth = TEXT_WIDTH});

    // Added first, because VISIT_BUTTON counts on this button being number 0.
    card.addButton("Take a look", {0, 264, 302, 84}, Card::Emphasis::PLAIN);
    card.addButton("Play on", {318, 264, 302, 84}, Card::Emphasis::MAIN);
    return card;
}

} // namespace pm::extensions
