/*
 * Stretches one shared black pixel into four bars and lays them around a frame, to hide what lies
 * beyond it.
 */
#include "framework/resize/LetterboxBars.hpp"

#include "platform/display/BitmapView.hpp"

#include <array>

namespace pm {
namespace {

constexpr std::size_t BAR_COUNT = 4;
constexpr Argb BLACK = 0xFF000000;

} // namespace

LetterboxBars::LetterboxBars() {
    const auto pixel = std::make_shared<const Bitmap>(1, 1, BLACK);
    for (std::size_t i = 0; i < BAR_COUNT; ++i) {
        addChild(std::make_shared<display::BitmapView>(pixel));
    }
}

void LetterboxBars::place(const Rectangle& frame, double screenWidth, double screenHeight) {
    const double halfWidth = screenWidth / 2;
    const double halfHeight = screenHeight / 2;
    // Each bar is half a screen thick, which reaches the screen's edge from a frame around the
    // origin: if the screen is 800 wide and the frame ends at 300, the right bar runs from 300 to
    // 700, past the edge at 400.
    const std::array<Rectangle, BAR_COUNT> areas{{
        {-halfWidth, frame.top() - halfHeight, screenWidth, halfHeight},
        {-halfWidth, frame.bottom(), screenWidth, halfHeight},
        {frame.left() - halfWidth, -halfHeight, halfWidth, screenHeight},
        {frame.right(), -halfHeight, halfWidth, screenHeight},
    }};
    for (std::size_t i = 0; i < BAR_COUNT; ++i) {
        // The bitmap is 1 by 1, so its scale factors are the bar's size itself.
        children()[i]->setMatrix({areas[i].width, 0, 0, areas[i].height, areas[i].x, areas[i].y});
    }
}

} // namespace pm
