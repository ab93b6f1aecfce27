/*
 * Makes the raw sounds that recipes layer: sines, sawtooths and noise, and the struck and rustling
 * sounds built from them. The public functions return a new wave that the caller can go on
 * filtering and shaping. The noisy ones draw from the caller's dice, so the order of the draws is
 * part of the result.
 */
#include "tools/synth/Sources.hpp"

#include <cmath>
#include <numbers>

namespace pm::synth {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// What takes the step out of a sawtooth's edge, which would otherwise alias. Phase and step are in cycles.
double edgeCorrection(double phase, double step) {
    // At phase 0 the bare sawtooth and its correction are both -1, and just short of phase 1 both
    // are close to 1, so the edge passes through 0 instead of jumping by 2.
    if (phase < step) {
        return -(1 - phase / step) * (1 - phase / step);
    }
    if (phase > 1 - step) {
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    }
    return 0;
}

} // namespace

Wave resonator(double hz, double attack, std::initializer_list<Mode> modes) {
    Wave wave;
    for (const Mode& mode : modes) {
        // A mode at or above half the sample rate would fold back as a false lower tone.
        if (const double modeHz = hz * mode.ratio; modeHz < SAMPLE_RATE / 2.0) {
            wave.add(tone(steady(modeHz), mode.ring).shape(strike(attack, mode.ring)), fromDecibels(mode.db));
        }
    }
    return wave;
}

Wave thump(double fromHz, double toHz, double ring) {
    return tone(glide(fromHz, toHz, ring / 10), ring).shape(strike(0.0015, ring));
}

Wave tone(const Curve& hz, double seconds) {
    Wave wave = Wave::silence(seconds);
    // Summed step by step, so that a changing pitch bends the sine without a jump.
    double phase = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] = std::sin(phase);
        phase += TURN * hz(secondsAt(i)) / SAMPLE_RATE;
    }
    return wave;
}

Wave buzz(Dice& dice, const Curve& hz, double roughness, double seconds) {
    Wave wave = Wave::silence(seconds);
    double phase = 0;
    double step = hz(0) / SAMPLE_RATE;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] = 2 * phase - 1 - edgeCorrection(phase, step);
        phase += step;
        if (phase >= 1) {
            phase -= 1;
            // The pitch changes only as a cycle ends, which keeps the slope within a cycle
            // straight.
            step = hz(secondsAt(i)) * (1 + roughness * dice.bipolar()) / SAMPLE_RATE;
        }
    }
    return wave;
}

Wave noise(Dice& dice, double seconds) {
    Wave wave = Wave::silence(seconds);
    for (double& sample : wave.samples) {
        sample = dice.bipolar();
    }
    return wave;
}

Wave burst(Dice& dice, double hz, double q, double ring) {
    return noise(dice, ring).bandPass(hz, q).shape(strike(0.0006, ring));
}

Wave rustle(Dice& dice, double hz, double seconds) {
    constexpr double TICKS_PER_SECOND = 700;
    Wave wave = noise(dice, seconds).bandPass(hz, 0.8).scale(0.12);
    // A rustle of 0.2 s gets 140 ticks. One that starts near the end lengthens the wave by up to 8
    // ms.
    for (int tick = 0; tick < seconds * TICKS_PER_SECOND; ++tick) {
        const double pitch = hz * std::exp2(dice.bipolar());
        const double gain = fromDecibels(dice.between(-20, 0));
        const double at = dice.between(0, seconds);
        wave.add(burst(dice, pitch, 2.5, 0.008), 2 * gain, at);
    }
    return wave.lowPass(hz * 2.2);
}

} // namespace pm::synth
