#pragma once

#include "framework/flan/player/FlAnPlayer.hpp"

namespace pm {

/// The aiming arrow. It holds the aim, and shows the power by its frame and the direction by its turn.
class SwingArrow {
public:
    static constexpr double MAX_POWER = 0.6;

    SwingArrow();

    [[nodiscard]] double power() const { return _power; }

    /// More than `MAX_POWER` counts as that.
    void setPower(double power);

    /// Radians, clockwise from straight up, within half a turn of 0.
    [[nodiscard]] double angle() const { return _angle; }
    void setAngle(double angle);

    /// The same direction within half a turn of 0.
    [[nodiscard]] static double wrapAngle(double angle);

    FlAnPlayer flAnPlayer;
    const gpu::QuadBatchPtr graphic = flAnPlayer.graphic;

private:
    double _power = 0;
    double _angle = 0;
};

} // namespace pm
