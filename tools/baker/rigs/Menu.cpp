/*
 * Builds the clip named "menu" from still pictures and smaller clips, placed about a centre at 0,
 * 0. `menu` holds them one by one on a single timeline: scrim and score first, then the rosette
 * and mascot on the right, and last the buttons from `holdButtons`. The smaller clips are laid out
 * about their own origins, so each can be moved, scaled or turned as a whole by the one place
 * given to `hold`.
 */
#include "tools/baker/rigs/Rigs.hpp"

namespace pm::baker::rigs {
namespace {

constexpr double SCORE_SCALE = 3.4;
constexpr double BEST_SCALE = 1.2;
constexpr double MASCOT_SCALE = 2.5;

constexpr Colour CINDER_LIP{0x38, 0x1C, 0x42};
constexpr Colour WRENFOLD_LIP{0x14, 0x60, 0x5F};

/// The thousands' place in a number that is centred on x = 0.
Place centred(double y, double scale) {
    // The four digits stand at -1.5, -0.5, 0.5 and 1.5 steps from the middle. At the score's scale
    // of 3.4 a step is 102, so the thousands go to x = -153.
    return {-1.5 * DIGIT_STEP * scale, y, scale};
}

/// Off, over and down: the face lifts a little, and sinks onto its lip.
Clip button(const Part& lip, const Part& face, const std::string& name) {
    // The keys sit on neighbouring frames, so each frame is one state of the button and nothing is
    // drawn in between.
    return Timeline(3).hold(lip).move(face, {{1, {}}, {2, {0, -2}}, {3, {0, 7}}}).clip(name);
}

void holdButtons(Timeline& menu, const Sheet& sheet) {
    menu.hold(button(sheet.picture("playLip"), sheet.picture("play"), "playAgainBtn"), {0, -45});
    menu.hold(button(sheet.picture("smallLip"), sheet.picture("achievements"), "achievementsBtn"), {0, 115});
    menu.hold(button(sheet.picture("smallLip"), sheet.picture("leaderboard"), "leaderboardsBtn"), {0, 235});
    menu.hold(Timeline().hold(sheet.picture("viewScores")).clip("viewScoresBtn"), {76, 280});
    menu.hold(sheet.picture("moreGames"), {-485, -42});
    // Both tiles share one lip picture, tinted to suit the face above it.
    menu.hold(button(sheet.tinted(CINDER_LIP).picture("tileLip"), sheet.picture("cinder"), "cinderBtn"), {-485, 54});
    menu.hold(button(sheet.tinted(WRENFOLD_LIP).picture("tileLip"), sheet.picture("wrenfold"), "wfBtn"), {-485, 207});
}

Clip twinkles(const Sheet& sheet) {
    Timeline timeline(40);
    double delay = 0;
    for (const Point at : {Point{-92, -58}, {100, 30}, {70, -84}, {-100, 44}}) {
        // Each star grows from nothing by frame 8 and is gone by frame 18. The fourth starts 21
        // frames late and ends on 39, just inside the timeline's 40.
        timeline.move(sheet.picture("twinkle"),
                      {{0, {at.x, at.y, 0}}, {8, {at.x, at.y, 1.1, 90}}, {18, {at.x, at.y, 0, 180}}}, delay);
        delay += 7;
    }
    return timeline.clip();
}

/// A rosette: golden on frame 1, when this game's score is the best.
Clip best(const Art& art) {
    const Sheet sheet = art.sheet("menu");
    Timeline rosette(2);
    rosette.show(1, sheet.picture("newBest")).show(1, twinkles(sheet)).show(2, sheet.picture("best"));
    // Held rather than shown, so the digits stand on both frames.
    holdDigits(rosette, art.sheet("hud").tinted(INK), centred(16, BEST_SCALE));
    return rosette.clip("best");
}

/// The kicker, waiting by the ball for the next game.
Clip mascot(const Art& art) {
    const Sheet balls = art.sheet("ball").magnified(MASCOT_SCALE);
    // Tee and ball share one place, which keeps the ball on its tee. The scale is passed here and
    // to `magnified`, so both must change together.
    const Place ball{-58, -33.6 * MASCOT_SCALE, MASCOT_SCALE};
    return Timeline()
        .hold(idleKicker(art.sheet("kicker").magnified(MASCOT_SCALE)).clip(),
              {.x = 42, .scale = MASCOT_SCALE, .width = -1})
        .hold(balls.picture("tee"), ball)
        .hold(balls.picture("ball"), ball)
        .hold(art.sheet("menu").picture("sod"))
        .clip();
}

} // namespace

Clip menu(const Art& art) {
    const Sheet sheet = art.sheet("menu");
    Timeline menu;
    menu.hold(sheet.picture("scrim"), {.scale = 70});
    menu.hold(sheet.picture("scoreLabel"), {0, -308});
    holdDigits(menu, art.sheet("hud").magnified(SCORE_SCALE), centred(-216, SCORE_SCALE));
    // The place's scale multiplies what is inside: the rosette's digits, at 1.2, end up at 1.2 *
    // 1.15 = 1.38.
    menu.hold(best(art), {470, -200, 1.15, 7});
    menu.hold(mascot(art), {470, 220});
    holdButtons(menu, sheet);
    return menu.clip("menu");
}

} // namespace pm::baker::rigs
