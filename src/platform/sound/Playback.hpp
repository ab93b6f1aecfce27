#pragma once

#include "platform/core/Signal.hpp"

#include <memory>

namespace pm::sound {

/// How loud a sound is played, and where.
struct Transform {
    double volume = 1;
    double pan = 0; ///< From -1, the left side alone, to 1, the right side alone.
};

/// A level for each side; 1 is full scale.
struct Levels {
    double left = 0;
    double right = 0;
};

/// One play of a sound. It runs to its end whether or not anybody keeps the handle.
class Playback {
public:
    virtual ~Playback() = default;

    /// Dispatched once, on the main thread, when the last pass is over; never after `stop()`.
    Signal<> ended;

    virtual void stop() = 0;

    /// The place in the sound, in ms. It stays where it was when the playback stops or ends.
    [[nodiscard]] virtual double position() const = 0;

    /// The peaks of what was last put out, after volume and pan.
    [[nodiscard]] virtual Levels peaks() const = 0;

    [[nodiscard]] virtual Transform transform() const = 0;
    virtual void setTransform(Transform transform) = 0;
};

using PlaybackPtr = std::shared_ptr<Playback>;

} // namespace pm::sound
