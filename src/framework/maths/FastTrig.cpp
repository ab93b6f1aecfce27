/*
 * Approximates sine with a parabola over one reduced turn, and gets cosine by shifting the angle a
 * quarter turn.
 */
#include "framework/maths/FastTrig.hpp"

#include <cmath>

namespace pm::fastTrig {
namespace {

// Rounded on purpose: results are pinned to exactly these digits.
constexpr double QUARTER_TURN = 1.57079632;
constexpr double HALF_TURN = 3.14159265;
constexpr double TURN = 6.28318531;
constexpr double FOUR_OVER_PI = 1.27323954;
constexpr double FOUR_OVER_PI_SQUARED = 0.405284735;
constexpr double CORRECTION = 0.225;

constexpr double MOST_TURNS_STEPPED = 64;

} // namespace

double reduce(double angle) {
    // Bounds the loops below to about 64 steps, and turns an infinity into NaN, which ends both at
    // once.
    if (std::abs(angle) > MOST_TURNS_STEPPED * TURN) {
        angle = std::fmod(angle, TURN);
    }
    while (angle < -HALF_TURN) {
        angle += TURN;
    }
    while (angle > HALF_TURN) {
        angle -= TURN;
    }
    return angle;
}

double sin(double angle) {
    const double a = reduce(angle);
    // For a sixth of HALF_TURN the parabola gives about 0.5556, and the correction brings it to
    // 0.5.
    const double parabola = FOUR_OVER_PI * a - FOUR_OVER_PI_SQUARED * a * std::abs(a);
    return parabola + CORRECTION * (parabola * std::abs(parabola) - parabola);
}

double cos(double angle) {
    return sin(angle + QUARTER_TURN);
}

} // namespace pm::fastTrig
