/*
 * Draws an arrow that grows and changes colour with a power from 0 to 1, spread evenly over the
 * frames of a clip. The three rims go down before the three fills, so no rim cuts across a fill
 * where the pieces meet.
 */
#include "tools/baker/rigs/Rigs.hpp"

namespace pm::baker::rigs {
namespace {

constexpr int FRAMES = 61;

/// Every shade is a set of pictures of its own, so there are far fewer than frames.
constexpr int SHADES = 12;

/// The shaft's length in its picture.
constexpr double SHAFT_LENGTH = 100;
constexpr double FULL_REACH = 220;

} // namespace

void showArrow(Timeline& timeline, int frame, const Art& art, double power, const Matrix& matrix) {
    const Track<Colour> heat{{0.15, PAPER}, {0.55, GOLD, Ease::LINEAR}, {1, ACCENT, Ease::LINEAR}};
    const Track<double> headSize{{0, 0}, {0.12, 0.75, Ease::OUT}, {1, 1.1, Ease::LINEAR}};

    const Sheet rims = art.sheet("arrow");
    // Rounding down to a step lets nearby powers share drawings: 0.5 and 0.55 both give 6/12.
    const Sheet fills = rims.tinted(heat.at(std::floor(power * SHADES) / SHADES));
    const double reach = FULL_REACH * power;
    // At power 0.5 the reach is 110, so the shaft is stretched 1.1 times and the head sits at its
    // end.
    const Matrix shaft = Place{.width = reach / SHAFT_LENGTH, .height = 0.75 + 0.25 * power}.within(matrix);
    const Matrix head = Place{reach, 0, headSize.at(power)}.within(matrix);

    timeline.show(frame, rims.picture("pivotRim"), matrix)
        .show(frame, rims.picture("shaftRim"), shaft)
        .show(frame, rims.picture("headRim"), head)
        .show(frame, fills.picture("pivot"), matrix)
        .show(frame, fills.picture("shaft"), shaft)
        .show(frame, fills.picture("head"), head);
}

Clip arrow(const Art& art) {
    Timeline timeline(FRAMES);
    for (int frame = 1; frame <= FRAMES; ++frame) {
        showArrow(timeline, frame, art, (frame - 1.0) / (FRAMES - 1));
    }
    return timeline.clip();
}

} // namespace pm::baker::rigs
