/*
 * Queues achievement names and shows them one at a time. A name stays at the front of the queue
 * while its clip fades in, holds and fades out; onShown() then removes it and starts the next or
 * hides the clip. `_isDisplaying` keeps a new name from restarting the fade under way.
 */
#include "framework/apis/AchievementPopupCpu.hpp"

#include "framework/resize/ResizableStage.hpp"

#include <array>
#include <utility>

namespace pm {
namespace {

constexpr int IDLE_FRAME = 1;
constexpr double FADE_SECONDS = 1;
constexpr double HOLD_SECONDS = 4;

} // namespace

AchievementPopupCpu::AchievementPopupCpu(display::TimelineClipPtr clip, Position anchor, double offsetX, double offsetY)
    : graphic(std::move(clip)), position(anchor), offX(offsetX), offY(offsetY) {
    graphic->gotoAndStop(IDLE_FRAME);
    graphic->setAlpha(0);
    graphic->setVisible(false);
    graphic->setCacheAsBitmap(true);
}

void AchievementPopupCpu::display(std::string name) {
    _achievementQueue.push_back(std::move(name));
    if (!_isDisplaying) {
        showFirst();
    }
}

void AchievementPopupCpu::showFirst() {
    // Placed anew for every name, so a viewport that has changed in the meantime is taken into
    // account.
    place();
    _isDisplaying = true;
    graphic->setAlpha(0);
    graphic->setVisible(true);
    if (!graphic->gotoAndStop(_achievementQueue.front())) {
        graphic->gotoAndStop(IDLE_FRAME);
    }

    const auto setAlpha = [this](double alpha) { graphic->setAlpha(alpha); };
    _fade = Tween()
                .change(0, 1, FADE_SECONDS, Easing::QUAD_IN_OUT, setAlpha)
                .wait(HOLD_SECONDS)
                .change(1, 0, FADE_SECONDS, Easing::QUAD_IN_OUT, setAlpha)
                .call([this] { onShown(); })
                .play();
}

// Reads the position as a cell of a 3 by 3 grid, row by row. BOTTOM_LEFT is 7, so cell 6: column 6
// % 3 = 0, row 6 / 3 = 2. A value outside the grid leaves the clip where it is.
void AchievementPopupCpu::place() {
    if (position < TOP_LEFT || position > BOTTOM_RIGHT) {
        return;
    }
    const Rectangle& viewport = ResizableStage::viewport;
    const std::array columns{viewport.left() + offX, offX, viewport.right() - offX};
    const std::array rows{viewport.top() + offY, offY, viewport.bottom() - offY};
    const std::size_t cell = static_cast<std::size_t>(position) - 1;
    graphic->setPosition({columns[cell % columns.size()], rows[cell / columns.size()]});
}

void AchievementPopupCpu::onShown() {
    _achievementQueue.pop_front();
    if (_achievementQueue.empty()) {
        graphic->setVisible(false);
        _isDisplaying = false;
    } else {
        showFirst();
    }
}

} // namespace pm
