#pragma once

#include <cstdint>
#include <random>

namespace pm::synth {

/// The chance in a recipe. A seed gives the same numbers with every compiler, which the standard distributions do not.
/// The order of a call's arguments is the compiler's choice, so no two of them may throw the dice.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    [[nodiscard]] double between(double low, double high) {
        return low + (high - low) * static_cast<double>(_engine()) * 0x1p-32;
    }

    /// From -1 to 1.
    [[nodiscard]] double bipolar() { return between(-1, 1); }

private:
    std::mt19937 _engine;
};

} // namespace pm::synth
