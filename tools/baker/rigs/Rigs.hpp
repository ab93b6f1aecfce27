#pragma once

#include "tools/baker/Art.hpp"
#include "tools/baker/Timeline.hpp"

#include <optional>

/// The game's six animations, and the pieces that they share. Lengths are design units, and frames run at 30 a second.
namespace pm::baker::rigs {

using Clip = display::TimelineClipPtr;

[[nodiscard]] Clip arrow(const Art& art);
[[nodiscard]] Clip background(const Art& art);
[[nodiscard]] Clip ball(const Art& art);
[[nodiscard]] Clip hud(const Art& art);
[[nodiscard]] Clip kicker(const Art& art);
[[nodiscard]] Clip loading(const Art& art);

/// A picture that is one letter of a word, and its place along the word.
struct Letter {
    const char* id;
    double x;
};

/// The last frame of the title, on which it is gone.
constexpr int TITLE_FRAMES = 20;

/// The logo, about the screen's centre. It is whole on frame 1 and leaves over the following frames.
[[nodiscard]] Timeline title(const Art& art, int frames, Point centre);

/// Adds the arrow to one frame, pointing right, at a power from 0 to 1.
void showArrow(Timeline& timeline, int frame, const Art& art, double power, const Matrix& matrix = {});

/// The kicker standing at ease, drawn from `sheet`.
[[nodiscard]] Timeline idleKicker(const Sheet& sheet);

[[nodiscard]] Clip celebration(const Art& art);
[[nodiscard]] Clip menu(const Art& art);
[[nodiscard]] Clip teach(const Art& art);

/// The distance between digits, in their own units; the game shifts a short number by it.
constexpr double DIGIT_STEP = 30;

/// The pictures that a number's digits stand on: `cell` below each digit but the units, which always show, and `end`
/// below the units, which close the row.
struct DigitBacking {
    std::string cell;
    std::string end;
};

/// Adds a number's four digits, the thousands at `first`, each on its backing if one is given.
void holdDigits(Timeline& timeline, const Sheet& sheet, const Place& first,
                const std::optional<DigitBacking>& backing = {});

/// On each side of the top bar, a lesser chip hangs below the main one.
constexpr double MAIN_CHIP_Y = -316;
constexpr double LESSER_CHIP_Y = -262;
constexpr double TOP_BAR_EDGE = 622;

} // namespace pm::baker::rigs
