/*
 * Draws an arc of five stars, the message and three buttons, with all the wording taken from the
 * settings. The layout is the same in both orientations.
 */
#include "platform/extensions/views/RatePromptView.hpp"

#include "platform/extensions/views/Emblems.hpp"
#include "platform/extensions/views/Palette.hpp"

#include <cmath>

namespace pm::extensions {

Card RatePromptView::operator()(Orientation /*orientation*/) const {
    using namespace palette;
    constexpr double WIDTH = 620;

    Card card(settings.title, WIDTH, 404);
    for (const double fromMiddle : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
        const Point centre{WIDTH / 2 + fromMiddle * 100, 44 + fromMiddle * fromMiddle * 3};
        // The scale falls from 0.94 to 0.72 at the ends, where the stars also sit 12 lower and
        // tilt by 16 degrees.
        const double scale = 0.94 - std::abs(fromMiddle) * 0.11;
        emblems::star(card.body().at(centre + Point{0, 5}, scale, fromMiddle * 8), DARK_GOLD);
        emblems::star(card.body().at(centre, scale, fromMiddle * 8), GOLD);
    }
    card.body().paragraph(settings.message, {30, 120, WIDTH - 60, 92}, {32, INK});

    // The order fixes the numbers: RATE_BUTTON is 0 and NEVER_BUTTON is 2, so the later button
    // must stay between them.
    card.addButton(settings.rateLabel, {0, 212, WIDTH, 102}, Card::Emphasis::MAIN);
    card.addButton(settings.laterLabel, {0, 330, 384, 74}, Card::Emphasis::PLAIN);
    card.addButton(settings.neverLabel, {400, 330, WIDTH - 400, 74}, Card::Emphasis::PLAIN);
    return card;
}

} // namespace pm::extensions
