/*
 * Brings a finished two-sided mix to a wanted loudness while keeping its peaks under a ceiling.
 * The mix loses its rumble first and is then trimmed, so that low noise does not pass for an
 * audible tail. After that, gain and limiting are repeated from the same trimmed mix, each round
 * correcting the gain by the loudness just measured.
 */
#include "tools/synth/Mastering.hpp"

#include <algorithm>
#include <cmath>

namespace pm::synth {
namespace {

constexpr double RUMBLE_HZ = 45;
constexpr double BASS_HZ = 120;
constexpr double TREBLE_HZ = 1500;
constexpr double TREBLE_LIFT = 0.5;
constexpr std::size_t LOUDNESS_WINDOW = sampleAt(0.1);

constexpr double KNEE = 0.55;
constexpr double CEILING = 0.86; ///< Leaves room for the encoder's overshoot.
constexpr int LEVELLING_ROUNDS = 3;

constexpr double INAUDIBLE_DB = -50; ///< Of the sound's own peak.
constexpr double FADE_IN_SECONDS = 0.0005;
constexpr double FADE_OUT_SHARE = 0.2;
constexpr double LEAD_IN_SECONDS = 0.002; ///< The encoder smears an attack backwards; this is where that goes.

// Leaves samples up to the knee alone and bends larger ones towards the ceiling; the slope is 1 at
// the knee, so no corner is heard. A sample of 1.0 becomes about 0.83.
void limit(Wave& wave) {
    constexpr double HEADROOM = CEILING - KNEE;
    for (double& sample : wave.samples) {
        if (std::abs(sample) > KNEE) {
            sample = std::copysign(KNEE + HEADROOM * std::tanh((std::abs(sample) - KNEE) / HEADROOM), sample);
        }
    }
}

std::size_t audibleLength(const Wave& wave) {
    const double floor = wave.peak() * fromDecibels(INAUDIBLE_DB);
    const auto isAudible = [&](double sample) { return std::abs(sample) > floor; };
    // Searching backwards finds the last audible sample, and the distance from `rend` is the
    // length that includes it. A wave of zeros gives 0.
    return wave.samples.rend() - std::find_if(wave.samples.rbegin(), wave.samples.rend(), isAudible);
}

void trim(Mix& mix) {
    // The longer side decides, so both keep the same length and neither tail is cut early.
    const std::size_t length = std::max(audibleLength(mix.sides[0]), audibleLength(mix.sides[1]));
    const double end = secondsAt(length);
    // A sound of 1 second fades from 0.8 to 1. The keys are in order only if the sound is longer
    // than 0.000625 seconds.
    const Curve fades = through({{0, 0}, {FADE_IN_SECONDS, 1}, {end * (1 - FADE_OUT_SHARE), 1}, {end, 0}});
    for (Wave& side : mix.sides) {
        side.samples.resize(length);
        side = Wave().add(side.shape(fades), 1, LEAD_IN_SECONDS);
    }
}

} // namespace

// Measures the loudest 0.1 seconds, in decibels of mean power over both sides, which must be
// equally long. The sides are copied because the filters change them.
double loudness(const Mix& mix) {
    std::vector<double> power(mix.sides[0].samples.size());
    for (Wave side : mix.sides) {
        side.highPass(BASS_HZ).add(Wave(side).highPass(TREBLE_HZ), TREBLE_LIFT);
        for (std::size_t i = 0; i < power.size(); ++i) {
            power[i] += side.samples[i] * side.samples[i] / 2;
        }
    }
    double window = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // A running sum: the newest power enters and the one that leaves the window is taken off.
        window += power[i] - (i >= LOUDNESS_WINDOW ? power[i - LOUDNESS_WINDOW] : 0);
        loudest = std::max(loudest, window);
    }
    // Always divides by a full window, so a steady sound of half its length reads 3 dB lower.
    return 10 * std::log10(loudest / LOUDNESS_WINDOW);
}

Mix master(Mix mix, double loudnessDb) {
    for (Wave& side : mix.sides) {
        side.highPass(RUMBLE_HZ);
    }
    trim(mix);

    // Limiting takes a little loudness away, which the next round gives back.
    Mix levelled = mix;
    double gain = 1;
    for (int round = 0; round < LEVELLING_ROUNDS; ++round) {
        // Gains multiply up: if a target of -12 dB meets -18, the first round adds 6 dB; if
        // limiting then leaves -13, the second makes it 7.
        gain *= fromDecibels(loudnessDb - loudness(levelled));
        // Starts afresh, so that limiting is never applied on top of limiting.
        levelled = mix;
        for (Wave& side : levelled.sides) {
            limit(side.scale(gain));
        }
    }
    return levelled;
}

} // namespace pm::synth
