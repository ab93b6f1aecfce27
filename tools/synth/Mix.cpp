#include "tools/synth/Mix.hpp"

#include <cmath>
#include <numbers>
#include <numeric>

namespace pm::synth {
namespace {

/// In samples. They are primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> ECHO_DELAYS = {443, 631, 797, 1013, 1249, 1531, 1823, 2179};
constexpr double ECHO_LOW_HZ = 220;
constexpr double ECHO_HIGH_HZ = 5500;

double energy(const Wave& wave) {
    return std::inner_product(wave.samples.begin(), wave.samples.end(), wave.samples.begin(), 0.0);
}

/// A feedback delay network: each line hears all the others, so the echoes thicken into a tail.
/// The even lines are heard on the left and the odd ones on the right.
std::array<Wave, 2> echoes(const Wave& input, double ring) {
    constexpr std::size_t LINES = ECHO_DELAYS.size();
    std::array<std::vector<double>, LINES> lines;
    std::array<double, LINES> losses{};
    for (std::size_t line = 0; line < LINES; ++line) {
        lines[line].resize(ECHO_DELAYS[line]);
        losses[line] = decay(secondsAt(ECHO_DELAYS[line]), ring);
    }

    std::array<Wave, 2> sides;
    sides.fill({std::vector<double>(input.samples.size())});
    std::array<double*, LINES> taps{};
    for (std::size_t i = 0; i < input.samples.size(); ++i) {
        double sum = 0;
        for (std::size_t line = 0; line < LINES; ++line) {
            taps[line] = &lines[line][i % ECHO_DELAYS[line]];
            *taps[line] *= losses[line];
            sides[line % 2].samples[i] += *taps[line];
            sum += *taps[line];
        }
        for (std::size_t line = 0; line < LINES; ++line) {
            *taps[line] += (line % 4 < 2 ? input.samples[i] : -input.samples[i]) - sum * 2 / LINES;
        }
    }
    return sides;
}

} // namespace

Mix& Mix::add(const Wave& layer, Placing placing) {
    const double gain = fromDecibels(placing.db) / layer.peak();
    const double angle = (placing.pan + 1) * std::numbers::pi / 4;
    sides[0].add(layer, gain * std::cos(angle), placing.at);
    sides[1].add(layer, gain * std::sin(angle), placing.at);
    return *this;
}

Mix& Mix::room(double ring, double db) {
    Wave input = Wave::silence(secondsAt(sides[0].samples.size()) + ring);
    input.add(sides[0]).add(sides[1]).highPass(ECHO_LOW_HZ).lowPass(ECHO_HIGH_HZ);
    const std::array<Wave, 2> wet = echoes(input, ring);
    for (std::size_t side = 0; side < sides.size(); ++side) {
        sides[side].add(wet[side], fromDecibels(db) * std::sqrt(energy(sides[side]) / energy(wet[side])));
    }
    return *this;
}

} // namespace pm::synth
