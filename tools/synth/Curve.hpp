#pragma once

#include <functional>
#include <vector>

namespace pm::synth {

/// A value that changes with time in seconds: an envelope, a pitch, a cut-off.
using Curve = std::function<double(double seconds)>;

struct Key {
    double seconds;
    double value;
};

[[nodiscard]] Curve steady(double value);

/// Eases from key to key, and holds the first and the last value beyond them.
[[nodiscard]] Curve through(std::vector<Key> keys);

/// Starts at `from` and settles on `to`, covering two thirds of the way in `seconds`.
[[nodiscard]] Curve glide(double from, double to, double seconds);

/// Rises from 0 in `attack` seconds, and falls by 60 dB in `ring` seconds.
[[nodiscard]] Curve strike(double attack, double ring);

/// The gain that is left after `seconds` of a sound that falls by 60 dB in `ring` seconds.
[[nodiscard]] double decay(double seconds, double ring);

[[nodiscard]] double fromDecibels(double decibels);

} // namespace pm::synth
