/*
 * Assembles the display over the game from chips, digits, prompts, the menu and the corner
 * buttons. Smaller functions build named clips whose frames stand for states, such as a digit's
 * value or the shots left, and `hud` stacks them in one frame. What it holds first lies at the
 * back, so the celebration is beneath everything else.
 */
#include "tools/baker/rigs/Rigs.hpp"

namespace pm::baker::rigs {
namespace {

constexpr double LESSER_SCALE = 0.68;

Clip digit(const Sheet& sheet, const std::string& backing, const std::string& name) {
    Timeline timeline(10);
    if (!backing.empty()) {
        timeline.hold(sheet.picture(backing));
    }
    for (int value = 0; value <= 9; ++value) {
        // The value 7 is on frame 8, since frames count from 1.
        timeline.show(value + 1, sheet.picture("digit" + std::to_string(value)));
    }
    return timeline.clip(name);
}

Clip numberChip(const Sheet& sheet, const std::string& name, double firstDigitX) {
    Timeline chip;
    // One name serves both the picture, with `Chip` added, and the finished clip.
    chip.hold(sheet.picture(name + "Chip"));
    holdDigits(chip, sheet, {firstDigitX}, DigitBacking{"chipCell", "chipEnd"});
    return chip.clip(name);
}

/// Frames 1 to 3 show two, one and no shots. The chip itself shows up to frame `lastShown`.
Clip shotChip(const Art& art, const std::string& name, const std::string& ballID, int lastShown) {
    const Sheet balls = art.sheet("ball");
    Timeline chip(3);
    // The right ball is spent first: frame 2 still has the left one, and frame 3 has neither. With
    // `lastShown` 2 the third frame stays empty, so the whole chip disappears.
    for (int frame = 1; frame <= lastShown; ++frame) {
        chip.show(frame, art.sheet("hud").picture(name + "Chip"))
            .show(frame, balls.picture(frame < 3 ? ballID : "spentShot"), Matrix::translation(-79, 0))
            .show(frame, balls.picture(frame < 2 ? ballID : "spentShot"), Matrix::translation(-36, 0));
    }
    return chip.clip(name);
}

/// On frame 2 only extra shots are left, and they take the main place.
Clip par(const Art& art) {
    const Clip shots = shotChip(art, "shots", "shot", 3);
    const Clip extra = shotChip(art, "extra", "extraShot", 2);
    const Place main{TOP_BAR_EDGE, MAIN_CHIP_Y};
    const Place lesser{TOP_BAR_EDGE, LESSER_CHIP_Y, LESSER_SCALE};
    // The keys lie on neighbouring frames, so the two chips swap places without any frame between.
    return Timeline(2).move(shots, {{1, main}, {2, lesser}}).move(extra, {{1, lesser}, {2, main}}).clip("par");
}

Clip topBar(const Art& art) {
    const Sheet sheet = art.sheet("hud");
    return Timeline()
        .hold(numberChip(sheet, "score", 82), {-TOP_BAR_EDGE, MAIN_CHIP_Y})
        .hold(numberChip(sheet.magnified(LESSER_SCALE).tinted(GOLD), "best", 166),
              {-TOP_BAR_EDGE, LESSER_CHIP_Y, LESSER_SCALE})
        .hold(par(art))
        .clip("top");
}

Clip tapToPlay(const Sheet& sheet) {
    // The last key is one past the final frame, so going back to frame 1 does not repeat the
    // resting size.
    return Timeline(36).move(sheet.picture("tapToPlay"), {{1, {}}, {19, {.scale = 1.07}}, {37, {}}}).clip("tapToPlay");
}

} // namespace

void holdDigits(Timeline& timeline, const Sheet& sheet, const Place& first,
                const std::optional<DigitBacking>& backing) {
    Place place = first;
    for (const std::string name : {"thousands", "hundreds", "tens", "units"}) {
        // The units close the row with the end piece, and an empty name makes `digit` leave the
        // backing out.
        const std::string ownBacking = !backing ? "" : name == "units" ? backing->end : backing->cell;
        timeline.hold(digit(sheet, ownBacking, name), place);
        // The step grows with the scale of the first digit, so the spacing fits digits of any
        // size.
        place.x += DIGIT_STEP * first.scale;
    }
}

Clip hud(const Art& art) {
    const Sheet sheet = art.sheet("hud");
    // The game carries `mute` and `logo` across to the opposite corners, and shrinks `mute` to 0.7.
    return Timeline()
        .hold(celebration(art))
        .hold(topBar(art))
        .hold(tapToPlay(sheet), {0, 110})
        .hold(teach(art))
        .hold(Timeline().hold(sheet.picture("generating")).clip("generating"), {0, MAIN_CHIP_Y})
        .hold(menu(art))
        .hold(alternatives({sheet.picture("soundOn"), sheet.picture("soundOff")}, "mute"), {586, 316, 1.5})
        .hold(Timeline().hold(sheet.picture("maker")).clip("logo"), {-556, 334})
        .clip();
}

} // namespace pm::baker::rigs
