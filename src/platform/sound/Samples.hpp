#pragma once

#include <cstdint>
#include <vector>

namespace pm::sound {

/// Frames a second, of every decoded sound and of the output.
constexpr int SAMPLE_RATE = 44100;

/// One instant of a stereo sound.
struct Frame {
    std::int16_t left = 0;
    std::int16_t right = 0;

    bool operator==(const Frame&) const = default;
};

using Samples = std::vector<Frame>;

[[nodiscard]] constexpr double framesToMs(std::size_t frames) {
    return static_cast<double>(frames) * 1000.0 / SAMPLE_RATE;
}

} // namespace pm::sound
