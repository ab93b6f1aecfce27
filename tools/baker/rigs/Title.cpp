/*
 * Lays out the logo whole on frame 1 and then takes it apart: the motto shrinks, the trail fades
 * dot by dot, the ball shoots off and the letters spring away in turn. `title` returns the
 * timeline still open, so a caller can add pieces of its own before making the clip, as `loading`
 * does with a single frame.
 */
#include "tools/baker/rigs/Rigs.hpp"

#include <array>

namespace pm::baker::rigs {
namespace {

constexpr std::array<Letter, 9> LETTERS{
    {{"P", -378}, {"I", -310}, {"T", -242}, {"C", -145}, {"H", -24}, {"M", 111}, {"O", 241}, {"O", 359}, {"R", 469}}};

/// The middle of the baseline, from the screen's centre.
constexpr Point BASELINE{-46, -84};

/// Each letter crouches and springs away, one after the other.
void addLetters(Timeline& title, const Sheet& sheet, Point origin) {
    double delay = 0;
    for (const Letter& letter : LETTERS) {
        const double x = origin.x + letter.x;
        // The ninth letter starts 8 * 0.9 = 7.2 frames late and is gone at 19.2, just within
        // `TITLE_FRAMES`. More letters or a longer delay would need more frames.
        title.move(sheet.picture(letter.id),
                   {{1, {x, origin.y}},
                    {4, {.x = x, .y = origin.y + 8, .width = 1.1, .height = 0.8}},
                    {7, {x + 10, origin.y - 80, 1, 6, 0.9, 1.15}, Ease::IN},
                    {12, {x + 50, origin.y - 190, 0, 70}, Ease::OUT}},
                   delay);
        delay += 0.9;
    }
}

/// The ball's flight from the first letter through the posts, at a share of its way.
Point flight(Point origin, double share) {
    // A parabola from (-330, -130) to (140, -188). It is highest at a share of about 0.82, so the
    // ball is already sinking slightly at the end.
    return origin + Point{-330 + 470 * share, -130 - 150 * share + 92 * share * share};
}

void addFlight(Timeline& title, const Sheet& sheet, const Sheet& balls, Point origin) {
    constexpr int DOTS = 12;
    for (int dot = 0; dot < DOTS; ++dot) {
        // The last dot has a share of 0.858, which leaves a gap before the ball at 1.
        const Point at = flight(origin, 0.078 * dot);
        title.move(sheet.picture("trail"), {{1, {at.x, at.y, 0.5 + 0.045 * dot}}, {4, {at.x, at.y, 0}}}, dot * 0.5);
    }
    const Point ball = flight(origin, 1);
    // The ball first draws back a little, turning the other way, and then shoots off to the right.
    title.move(balls.picture("logoBall"), {{1, {ball.x, ball.y, 1, 62}},
                                           {4, {ball.x - 12, ball.y + 4, 1, 35}},
                                           {17, {ball.x + 620, ball.y - 60, 0, 520}, Ease::LINEAR}});
}

} // namespace

Timeline title(const Art& art, int frames, Point centre) {
    const Sheet sheet = art.sheet("logo");
    // The outer letters' offsets, -378 and 469, have their middle at 45.5, which the baseline's
    // -46 cancels. The motto needs no such shift and uses `centre.x` itself.
    const Point origin = centre + BASELINE;
    const double mottoY = origin.y + 56;

    Timeline title(frames);
    title.move(sheet.picture("motto"),
               {{1, {centre.x, mottoY}}, {4, {centre.x, mottoY, 1.08}}, {10, {centre.x, mottoY, 0}, Ease::IN}});
    addFlight(title, sheet, art.sheet("ball"), origin);
    addLetters(title, sheet, origin);
    return title;
}

} // namespace pm::baker::rigs
