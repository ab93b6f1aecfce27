#include "tools/baker/rigs/Rigs.hpp"

namespace pm::baker::rigs {
namespace {

/// Undoes the loading screen's own shift, so that the logo stays where it is when the title takes over.
constexpr Point CENTRE{2, 21};
constexpr double BALL_SCALE = 1.5;

} // namespace

Clip loading(const Art& art) {
    const Track<Place> bounce{{1, {0, -6, 1, 30}},
                              {8, {0, 24, 1, 90}, Ease::IN},
                              {9, {0, 27, 1, 90, 0.78, 1.15}},
                              {10, {0, 24, 1, 90}},
                              {19, {0, -6, 1, 30}, Ease::OUT}};
    const Clip ball = Timeline(18).move(art.sheet("ball").magnified(BALL_SCALE).picture("ball"), bounce).clip();
    return title(art, 1, CENTRE)
        .hold(ball, {CENTRE.x, CENTRE.y + 110, BALL_SCALE})
        .hold(art.sheet("logo").picture("loading"), {CENTRE.x, CENTRE.y + 204})
        .clip();
}

} // namespace pm::baker::rigs
