/*
 * Builds the celebration as a clip of two frames, each holding an animation of its own: a rich one
 * with rays, ribbon and prize, and a plainer one with only confetti and a smaller word. Parts are
 * added from back to front. Nearly all grow from scale 0 and shrink back to it, and the timeline
 * leaves them out at that size.
 */
#include "tools/baker/rigs/Rigs.hpp"

#include <array>

namespace pm::baker::rigs {
namespace {

/// The game hides the celebration after two seconds; by then it has left.
constexpr int FRAMES = 58;
// The slowest exits need up to 12 more frames, which still ends before `FRAMES`.
constexpr int LEAVE_FRAME = 44;

/// When the game banks the extra shot.
constexpr int BANK_FRAME = 55;

constexpr double CENTRE_Y = -200;

constexpr std::array<Letter, 5> LETTERS{{{"G", -185}, {"O", -61}, {"A", 55}, {"L", 155}, {"bang", 226}}};

/// Springs up at its place, and shrinks away at the end.
Track<Place> pop(double x, double y, double scale, double turn = 0) {
    // The first key has scale 0, so a delayed part stays unseen until its turn. Equal keys make it
    // rest, and the one at 21 adds a small hop.
    return {{1, {x, y + 50, 0, turn - 25}},
            {9, {x, y, scale, turn}, Ease::OVERSHOOT},
            {16, {x, y, scale, turn}},
            {21, {x, y - 14 * scale, scale, turn}},
            {26, {x, y, scale, turn}},
            {LEAVE_FRAME, {x, y, scale, turn}},
            {LEAVE_FRAME + 6, {x, y - 30, 0, turn + 20}, Ease::IN}};
}

void addWord(Timeline& timeline, const Sheet& sheet, double scale) {
    double delay = 0;
    for (const Letter& letter : LETTERS) {
        // The outer letters sit lower and tilt outwards: at x -185 the drop is about 13 units and
        // the turn about -8 degrees.
        const double arch = letter.x * letter.x / 2600;
        // Drawing at the scale of showing keeps the same number of pixels on the screen for each
        // unit.
        timeline.move(sheet.magnified(scale).picture(letter.id),
                      pop(letter.x * scale, CENTRE_Y + arch * scale, scale, letter.x / 24), delay);
        // The fifth letter runs 6 frames late, so it is gone by frame 56.
        delay += 1.5;
    }
}

/// Bursts from behind the word and flutters down.
void addConfetti(Timeline& timeline, const Sheet& sheet, int count, double reach) {
    constexpr double GOLDEN_ANGLE = 137.5; // spreads any number of pieces evenly
    constexpr std::array COLOURS{GOLD, ACCENT, PAPER};
    for (int piece = 0; piece < count; ++piece) {
        // The square root spreads the pieces evenly over the area instead of crowding the middle,
        // and the 8 keeps the first ones off the centre: with 54 pieces and a reach of 560, piece
        // 0 flies about 201 units.
        const Point burst = bearing(piece * GOLDEN_ANGLE, reach * std::sqrt((piece + 8.0) / (count + 8)));
        const double x = burst.x;
        const double y = CENTRE_Y + burst.y * 0.42;
        const double spin = piece % 2 == 0 ? 40.0 + piece * 7 : -40.0 - piece * 7;
        timeline.move(sheet.tinted(COLOURS[piece % COLOURS.size()]).picture("streamer"),
                      {{1, {0, CENTRE_Y, 0}},
                       {13, {x, y, 1, spin}, Ease::OUT},
                       {38, {x * 1.08, y + 60, 0.9, spin * 3}, Ease::IN},
                       {48, {x * 1.1, y + 110, 0, spin * 4.5}, Ease::LINEAR}},
                      piece % 5);
    }
}

void addRays(Timeline& timeline, const Sheet& sheet) {
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const double turn = degrees;
        // The rays overlap the exit of the word and vanish at frame 53, having turned by 45
        // degrees.
        timeline.move(sheet.magnified(0.6).picture("ray"), {{1, {0, CENTRE_Y, 0, turn}},
                                                            {10, {0, CENTRE_Y, 1.5, turn + 9}, Ease::OUT},
                                                            {LEAVE_FRAME, {0, CENTRE_Y, 1.5, turn + 36}, Ease::LINEAR},
                                                            {LEAVE_FRAME + 9, {0, CENTRE_Y, 0, turn + 45}, Ease::IN}});
    }
}

Clip firstShotGoal(const Art& art) {
    constexpr double RIBBON_Y = CENTRE_Y + 136;
    constexpr double PRIZE_Y = RIBBON_Y + 76;
    const Sheet sheet = art.sheet("celebration");

    Timeline timeline(FRAMES);
    addRays(timeline, sheet);
    addConfetti(timeline, sheet, 54, 560);
    addWord(timeline, sheet.tinted(GOLD), 1.25);
    timeline.move(sheet.picture("firstShot"), pop(0, RIBBON_Y, 1), 6);

    // The game hides the prize when no more can be banked, so it is there from the first frame, too small to see.
    constexpr double SPECK = 0.001;
    const Clip prize = Timeline().hold(art.sheet("ball").picture("prize")).clip("prize");
    // Until frame 14 the track rests on its first key, whose tiny scale still has an area, so the
    // timeline keeps the prize. It then flies to the lesser chip's place, and the 0 on the last
    // frame removes it.
    timeline.move(prize, {{14, {0, PRIZE_Y, SPECK, -30}},
                          {23, {0, PRIZE_Y, 1.2}, Ease::OVERSHOOT},
                          {LEAVE_FRAME - 2, {0, PRIZE_Y, 1.2}},
                          {BANK_FRAME, {TOP_BAR_EDGE - 60, LESSER_CHIP_Y, 0.68}},
                          {FRAMES, {TOP_BAR_EDGE - 60, LESSER_CHIP_Y, 0}}});
    return timeline.clip("inner");
}

Clip ordinaryGoal(const Sheet& sheet) {
    Timeline timeline(FRAMES);
    addConfetti(timeline, sheet, 21, 360);
    addWord(timeline, sheet.tinted(PAPER), 0.85);
    return timeline.clip("inner");
}

} // namespace

Clip celebration(const Art& art) {
    return alternatives({firstShotGoal(art), ordinaryGoal(art.sheet("celebration"))}, "celebration");
}

} // namespace pm::baker::rigs
