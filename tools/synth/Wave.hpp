#pragma once

#include "platform/sound/Samples.hpp"
#include "tools/synth/Curve.hpp"
#include "tools/synth/Filter.hpp"

#include <vector>

namespace pm::synth {

using sound::SAMPLE_RATE;

[[nodiscard]] constexpr std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

[[nodiscard]] constexpr double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / SAMPLE_RATE;
}

/// One channel of sound; 1 is full scale. The operations work in place and can be chained.
struct Wave {
    std::vector<double> samples;

    [[nodiscard]] static Wave silence(double seconds) { return {std::vector<double>(sampleAt(seconds))}; }

    [[nodiscard]] double peak() const;

    Wave& scale(double gain);
    Wave& shape(const Curve& envelope);

    /// Grows to make room for the other wave.
    Wave& add(const Wave& other, double gain = 1, double atSeconds = 0);

    Wave& lowPass(double hz) { return apply({Filter::Kind::LOW_PASS, hz}); }
    Wave& highPass(double hz) { return apply({Filter::Kind::HIGH_PASS, hz}); }
    Wave& bandPass(double hz, double q) { return apply({Filter::Kind::BAND_PASS, hz, q}); }
    Wave& sweep(const Curve& centreHz, double q);

    /// Rounds the peaks off, which adds the overtones that let a small speaker suggest a low note.
    Wave& saturate(double drive);

private:
    Wave& apply(Filter filter);
};

} // namespace pm::synth
