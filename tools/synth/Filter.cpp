/*
 * Turns a frequency below half the sample rate into filter coefficients, leaving the running state
 * alone so that retuning can happen mid-sound.
 */
#include "tools/synth/Filter.hpp"

#include "tools/synth/Wave.hpp"

#include <cmath>
#include <numbers>

namespace pm::synth {

Filter::Filter(Kind kind, double hz, double q) : _kind(kind), _damping(1 / q) {
    tune(hz);
}

void Filter::tune(double hz) {
    _step = std::tan(std::numbers::pi * hz / SAMPLE_RATE);
    _scale = 1 / (1 + _step * (_step + _damping));
}

} // namespace pm::synth
