/*
 * Checks the swing arrow's frame for a power and its rotation for an angle.
 */
#include "support/game/GameTest.hpp"

#include <numbers>

namespace pm {
namespace {

using std::numbers::pi;
using SwingArrowTest = test::GameTest;

TEST_F(SwingArrowTest, ShowsPowerByItsFrameAndWrapsItsAngle) {
    startAtTitle();
    SwingArrow arrow;
    // Frames fit 1 plus the whole hundredths, up to 61. In floating point 0.29 * 100 falls just
    // below 29, hence frame 29.
    for (const auto& [power, frame] : {std::pair{0.0, 1}, {0.29, 29}, {0.6, 61}, {7.0, 61}}) {
        arrow.setPower(power);
        EXPECT_EQ(arrow.flAnPlayer.getCurrentFrame(), frame) << power;
    }
    for (const auto& [angle, wrapped] : {std::pair{3 * pi / 2, -pi / 2}, {pi, pi}, {-pi, -pi}}) {
        arrow.setAngle(angle);
        EXPECT_DOUBLE_EQ(arrow.angle(), wrapped);
        EXPECT_DOUBLE_EQ(arrow.graphic->rotation, wrapped - pi / 2);
    }
}

} // namespace
} // namespace pm
