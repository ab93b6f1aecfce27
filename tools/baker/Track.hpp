#pragma once

#include "platform/core/Point.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace pm::baker {

/// How a value travels to a key.
enum class Ease {
    SMOOTH,   ///< Gathers speed and loses it again.
    LINEAR,   ///< Keeps its speed.
    IN,       ///< Gathers speed, like a falling thing.
    OUT,      ///< Loses speed, like a rising thing.
    OVERSHOOT ///< Runs a little past the key and comes back.
};

/// The share of the way that is done after `share` of the time.
[[nodiscard]] double eased(Ease ease, double share);

[[nodiscard]] inline double mix(double from, double to, double share) {
    return std::lerp(from, to, share);
}

[[nodiscard]] inline Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

/// A value that changes over frames by eased keys, and rests before the first and after the last.
/// The value's type needs a `mix` function.
template <typename Value>
class Track {
public:
    struct Key {
        double frame;
        Value value;
        Ease ease = Ease::SMOOTH;
    };

    /// At least one key, in the order of their frames.
    Track(std::initializer_list<Key> keys) : _keys(keys) {}

    [[nodiscard]] Value at(double frame) const {
        const auto next = std::ranges::upper_bound(_keys, frame, {}, &Key::frame);
        if (next == _keys.begin()) {
            return next->value;
        }
        const Key& last = *std::prev(next);
        if (next == _keys.end()) {
            return last.value;
        }
        return mix(last.value, next->value, eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
    }

private:
    std::vector<Key> _keys;
};

} // namespace pm::baker
