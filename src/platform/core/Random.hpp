#pragma once

#include <cstdint>
#include <functional>

namespace pm {

/// Uniform random numbers for everything that need not repeat. It differs from run to run until it is given a source.
class Random {
public:
    /// Gives reals in [0, 1).
    using Source = std::function<double()>;

    static void setSource(Source source);

    /// A source that always gives the same numbers for the same seed.
    [[nodiscard]] static Source seeded(std::uint64_t seed);

    /// A real in [0, 1).
    [[nodiscard]] static double next();

    /// An integer from 0 to `count` - 1, made from one real.
    [[nodiscard]] static int below(int count);
};

} // namespace pm
