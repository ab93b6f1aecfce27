#pragma once

#include <cstdint>

namespace pm {

/// The Park-Miller generator. A level's seed stands for its course only while this sequence stays exactly as it is.
class PsuedoRandom {
public:
    explicit PsuedoRandom(std::int32_t initialSeed = 1) : seed(initialSeed) {}

    /// Advances the state and gives its low 30 bits.
    std::int32_t getInt();

    /// A real from 0 to 1, both ends included.
    double getNum();

    /// The whole state. A negative one stays negative, and 0 stays 0.
    std::int32_t seed;
};

} // namespace pm
