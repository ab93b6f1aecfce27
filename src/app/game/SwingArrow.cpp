/*
 * Turns the aim into what the arrow shows: power picks the frame and angle sets the rotation.
 */
#include "app/game/SwingArrow.hpp"

#include "app/Atlases.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pm {
namespace {

constexpr double FRAMES_PER_POWER = 100;

/// The picture points right when it is not turned.
constexpr double PICTURE_ANGLE = std::numbers::pi / 2;

} // namespace

SwingArrow::SwingArrow() : flAnPlayer("arrow/arrow.amf", atlases::HUD, "arw") {
    setAngle(0);
    setPower(0);
}

void SwingArrow::setPower(double power) {
    _power = std::min(power, MAX_POWER);
    // Frames count from 1 and the cast drops fractions, so power 0.255 shows frame 26 and the full
    // 0.6 shows frame 61.
    flAnPlayer.gotoAndStop(1 + static_cast<int>(_power * FRAMES_PER_POWER));
    flAnPlayer.render();
}

void SwingArrow::setAngle(double angle) {
    _angle = wrapAngle(angle);
    graphic->rotation = _angle - PICTURE_ANGLE;
}

double SwingArrow::wrapAngle(double angle) {
    // Rounds to the nearest whole turn, so 3π/2 becomes -π/2.
    return std::remainder(angle, 2 * std::numbers::pi);
}

} // namespace pm
