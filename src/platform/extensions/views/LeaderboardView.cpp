/*
 * Draws the best scores as a podium of three and a list of the places after it, or a scene with a
 * goal when there are none. The call operator picks between them, sets the two halves side by side
 * or one above the other, and looks up each place through entryAt. A place without an entry gives
 * a null pointer, which drawStep and drawRow turn into a grey, unfilled look.
 */
#include "platform/extensions/views/LeaderboardView.hpp"

#include "platform/extensions/views/Emblems.hpp"
#include "platform/extensions/views/Palette.hpp"

#include <array>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace pm::extensions {
namespace {

using namespace palette;
using enum display::FontWeight;
using enum display::TextAlign;

constexpr const char* TITLE = "Leaderboard";

/// The podium and the list each fill one of these, side by side or one above the other.
constexpr Rectangle HALF{0, 0, 540, 420};
constexpr double GAP = 28;

// The height is measured from the bottom of the podium's half, and centreX from its left.
struct Step {
    double centreX;
    double height;
    Argb colour;
    Argb shade;
    Argb lettering;
};

constexpr double STEP_WIDTH = 172;
// In order of place, not from left to right: the winner stands in the middle, the second on the
// left and the third on the right. The centres are 184 apart, which leaves 12 between steps and
// makes the three fill the 540 of HALF.
constexpr std::array PODIUM{Step{270, 214, GOLD, DARK_GOLD, INK}, Step{86, 164, SKY, DARK_SKY, INK},
                            Step{454, 128, ACCENT, DARK_ACCENT, PAPER}};

/// Such as "7 Mar 2027", in the player's time zone.
std::string dateText(WallClock::Time time) {
    const std::time_t seconds = std::chrono::seconds(time.time_since_epoch()).count();
    const std::tm* date = std::localtime(&seconds);
    std::ostringstream text;
    // localtime gives null for a time it cannot convert; the text is then empty.
    if (date) {
        text << date->tm_mday << std::put_time(date, " %b %Y");
    }
    return text.str();
}

/// The sketch's origin is the middle of the step's top. A place that nobody has taken has no entry.
void drawStep(const Sketch& sketch, const Step& step, std::size_t place, const BoardEntry* entry) {
    // The shade lies 10 lower than the coloured box, and the two together are as high as the step.
    sketch.box({-STEP_WIDTH / 2, 10, STEP_WIDTH, step.height - 10}, 24, entry ? step.shade : STEEL);
    sketch.box({-STEP_WIDTH / 2, 0, STEP_WIDTH, step.height - 10}, 24, entry ? step.colour : MIST);
    sketch.disc({0, 43}, 27, PAPER);
    sketch.text(std::to_string(place + 1), {0, 43}, {36, entry ? INK : STEEL, CENTRE, BLACK});
    if (entry) {
        sketch.text(dateText(entry->time), {0, step.height - 34}, {23, step.lettering});
        // Stands above the step, and is shrunk to its width so that a long score stays off its
        // neighbours.
        sketch.text(std::to_string(entry->score), {0, -42}, {place == 0 ? 88.0 : 68.0, INK, CENTRE, BLACK, STEP_WIDTH});
    }
}

void drawRow(const Sketch& sketch, const Rectangle& row, std::size_t place, const BoardEntry* entry) {
    const double y = row.centre().y;
    sketch.box(row, 24, MIST);
    sketch.disc({40, y}, 23, entry ? INK : PAPER);
    sketch.text(std::to_string(place + 1), {40, y}, {28, entry ? PAPER : STEEL, CENTRE, BLACK});
    if (entry) {
        sketch.text(dateText(entry->time), {82, y}, {26, SLATE, LEFT});
        sketch.text(std::to_string(entry->score), {row.right() - 78, y}, {44, INK, RIGHT, BLACK});
        emblems::ball(sketch.at({row.right() - 42, y}, 1.15, 35));
    } else {
        sketch.line({{row.right() - 56, y}, {row.right() - 32, y}}, 6, STEEL);
    }
}

void drawTrophy(const Sketch& sketch) {
    emblems::trophy(sketch.at({}, 2.2));
    emblems::star(sketch.at({-92, -78}, 0.3, -15), GOLD);
    emblems::star(sketch.at({-70, -26}, 0.17, 10), DARK_GOLD);
    emblems::star(sketch.at({88, -90}, 0.2, 20), DARK_GOLD);
    emblems::star(sketch.at({78, -38}, 0.26, -8), GOLD);
}

Card drawEmptyBoard() {
    constexpr Rectangle BODY{0, 0, 640, 380};
    constexpr double MIDDLE = BODY.centre().x;
    Card card(TITLE, BODY.width, BODY.height);
    card.addCloseMark();
    const Sketch scene = card.body().at({MIDDLE, 236});
    scene.disc({0, -112}, 120, SKY);
    emblems::goal(scene.at({}, 1.1));
    for (int dot = 1; dot <= 9; ++dot) {
        // The dots follow a parabola whose top, at x = 30, falls between dots 7 and 8. Dot 1 is at
        // {-126, -94} beside the ball, and the top at -168 is well above the bar at -79 and
        // between the posts at -44 and 44.
        const double fromPeak = dot - 7.5;
        scene.disc({-150.0 + dot * 24, -168 + fromPeak * fromPeak * 1.75}, 2.5 + dot * 0.4, GOLD);
    }
    scene.box({-200, -12, 400, 26}, 13, GRASS);
    scene.box({-200, -14, 400, 14}, 7, LIT_GRASS);
    scene.polygon({{-159, -34}, {-141, -34}, {-148, -26}, {-147, -15}, {-153, -15}, {-152, -26}}, DARK_GOLD, 1.5);
    // Comes after the tee and overlaps its top by 3, so the ball seems to rest in it.
    emblems::ball(scene.at({-150, -61}, 1.5));
    card.body().text("No scores yet", {MIDDLE, 300}, {48, INK, CENTRE, BLACK});
    card.body().text("Kick a goal, and the top step is yours.", {MIDDLE, 350}, {28, SLATE});
    return card;
}

} // namespace

Card LeaderboardView::operator()(Orientation orientation) const {
    if (entries.empty()) {
        return drawEmptyBoard();
    }
    // Entries past PLACES are ignored, as no place beyond it is asked for.
    const auto entryAt = [this](std::size_t place) { return place < entries.size() ? &entries[place] : nullptr; };
    const bool isWide = orientation == Orientation::LANDSCAPE;
    // The list's corner also gives the body's size: 1108 x 420 when wide, 540 x 868 when tall.
    const Point listCorner = isWide ? Point{HALF.width + GAP, 0} : Point{0, HALF.height + GAP};
    Card card(TITLE, listCorner.x + HALF.width, listCorner.y + HALF.height);
    card.addCloseMark();

    drawTrophy(card.body().at({PODIUM[0].centreX, 112}));
    for (std::size_t place = 0; place < PODIUM.size(); ++place) {
        const Step& step = PODIUM[place];
        // Puts the top where the step's foot meets the bottom of the half: the first step begins
        // at 420 - 214 = 206.
        drawStep(card.body().at({step.centreX, HALF.height - step.height}), step, place, entryAt(place));
    }
    // Drawn after the steps, or the winner's would cover it.
    emblems::star(card.body().at({PODIUM[0].centreX, 324}, 0.6), CREAM);

    constexpr double ROW_GAP = 12;
    // One gap is added because the last row needs none: 432 / 5 is a pitch of 86.4, and five rows
    // of 74.4 with four gaps fill 420 exactly.
    constexpr double ROW_PITCH = (HALF.height + ROW_GAP) / (PLACES - PODIUM.size());
    const Sketch list = card.body().at(listCorner);
    Rectangle row{0, 0, HALF.width, ROW_PITCH - ROW_GAP};
    for (std::size_t place = PODIUM.size(); place < PLACES; ++place) {
        drawRow(list, row, place, entryAt(place));
        row.y += ROW_PITCH;
    }
    return card;
}

} // namespace pm::extensions
