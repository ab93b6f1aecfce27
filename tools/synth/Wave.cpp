/*
 * Carries out the operations on a wave: mixing, gain, envelopes, filters and distortion. Envelopes
 * and moving filters read their curve block by block, while the rest go sample by sample. The
 * operations that change the wave return it, so a chain is processed in the order in which it is
 * written.
 */
#include "tools/synth/Wave.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace pm::synth {
namespace {

/// Curves are read once for this many samples, a third of a millisecond.
constexpr std::size_t BLOCK_SAMPLES = 16;

template <typename Visit>
void forEachBlock(std::span<double> samples, Visit visit) {
    // The last block may be short: 40 samples make blocks of 16, 16 and 8.
    for (std::size_t start = 0; start < samples.size(); start += BLOCK_SAMPLES) {
        visit(samples.subspan(start, std::min(BLOCK_SAMPLES, samples.size() - start)), secondsAt(start));
    }
}

} // namespace

double Wave::peak() const {
    double peak = 0;
    for (const double sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

Wave& Wave::scale(double gain) {
    for (double& sample : samples) {
        sample *= gain;
    }
    return *this;
}

Wave& Wave::shape(const Curve& envelope) {
    double gain = envelope(0);
    forEachBlock(samples, [&](std::span<double> block, double seconds) {
        // The gain heads in a straight line for the envelope's value at the next block and carries
        // over, so there is no step at the seams. From 0 to 0.8 it rises by 0.05 a sample.
        const double slope = (envelope(seconds + secondsAt(BLOCK_SAMPLES)) - gain) / BLOCK_SAMPLES;
        for (double& sample : block) {
            sample *= gain;
            gain += slope;
        }
    });
    return *this;
}

Wave& Wave::add(const Wave& other, double gain, double atSeconds) {
    const std::size_t offset = sampleAt(atSeconds);
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    // Taken after the resize, which may move the samples.
    double* target = samples.data() + offset;
    for (const double sample : other.samples) {
        *target++ += sample * gain;
    }
    return *this;
}

Wave& Wave::sweep(const Curve& centreHz, double q) {
    Filter filter(Filter::Kind::BAND_PASS, centreHz(0), q);
    forEachBlock(samples, [&](std::span<double> block, double seconds) {
        filter.tune(centreHz(seconds));
        for (double& sample : block) {
            sample = filter(sample);
        }
    });
    return *this;
}

Wave& Wave::saturate(double drive) {
    // Brings the peak to the drive first, so a drive of 2 leaves it at tanh 2, about 0.96, however
    // loud the wave was.
    const double gain = drive / peak();
    for (double& sample : samples) {
        sample = std::tanh(sample * gain);
    }
    return *this;
}

Wave& Wave::apply(Filter filter) {
    for (double& sample : samples) {
        sample = filter(sample);
    }
    return *this;
}

} // namespace pm::synth
