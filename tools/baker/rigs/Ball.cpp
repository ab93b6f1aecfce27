/*
 * Builds the ball as a clip of two frames: on its tee with the title around it, and just kicked.
 * Each frame holds a clip named `inner`.
 */
#include "tools/baker/rigs/Rigs.hpp"

namespace pm::baker::rigs {
namespace {

/// The screen's centre, seen from the ball on the title level.
constexpr Point SCREEN_CENTRE{450, -256};

Clip onTee(const Art& art) {
    const Sheet sheet = art.sheet("ball");
    return title(art, TITLE_FRAMES, SCREEN_CENTRE).hold(sheet.picture("tee")).hold(sheet.picture("ball")).clip("inner");
}

Clip kicked(const Sheet& sheet) {
    // The burst is gone by frame 4, and the ball's width and height change against each other to
    // keep its area nearly constant.
    return Timeline(10)
        .move(sheet.picture("impact"), {{1, {.scale = 0.8}}, {3, {.scale = 1.25}, Ease::OUT}, {3.5, {.scale = 0}}})
        .move(sheet.picture("ball"), {{1, {.width = 1.3, .height = 0.75}},
                                      {4, {.width = 0.86, .height = 1.16}},
                                      {7, {.width = 1.05, .height = 0.95}},
                                      {10, {}}})
        .clip("inner");
}

} // namespace

Clip ball(const Art& art) {
    return alternatives({onTee(art), kicked(art.sheet("ball"))});
}

} // namespace pm::baker::rigs
