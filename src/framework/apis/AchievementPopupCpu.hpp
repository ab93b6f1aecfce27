#pragma once

#include "platform/core/Tween.hpp"
#include "platform/display/TimelineClip.hpp"

#include <deque>
#include <string>

namespace pm {

/// Announces achievements one after another by fading a clip in and out.
/// The clip has a frame labelled with each achievement's name; its owner puts it on the CPU layer.
class AchievementPopupCpu {
public:
    enum class Position {
        TOP_LEFT = 1,
        TOP_CENTER = 2,
        TOP_RIGHT = 3,
        MIDDLE_LEFT = 4,
        MIDDLE_CENTER = 5,
        MIDDLE_RIGHT = 6,
        BOTTOM_LEFT = 7,
        BOTTOM_CENTER = 8,
        BOTTOM_RIGHT = 9
    };
    using enum Position;

    AchievementPopupCpu(display::TimelineClipPtr clip, Position anchor, double offsetX = 0, double offsetY = 0);

    /// Shows the name now, or after those that are waiting. A name without a frame shows the idle frame.
    void display(std::string name);

    display::TimelineClipPtr graphic;
    Position position;
    double offX; ///< Design units, inwards from the viewport's edge.
    double offY; ///< Design units, inwards from the viewport's edge.

private:
    void showFirst();
    void place();
    void onShown();

    bool _isDisplaying = false;
    std::deque<std::string> _achievementQueue;
    Tween _fade;
};

} // namespace pm
