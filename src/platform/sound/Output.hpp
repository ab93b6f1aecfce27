#pragma once

#include "platform/sound/Sound.hpp"

#include <memory>
#include <span>

namespace pm::sound {

/// What one playback plays: the frames of a sound from an offset on, once and then `loops` times more.
struct Passage {
    SoundPtr sound;                ///< Keeps `frames` alive.
    std::span<const Frame> frames; ///< Empty for an offset past the end: such a playback ends at once.
    std::size_t firstFrame = 0;
    int loops = 0;

    /// The frames of all passes together.
    [[nodiscard]] std::size_t totalFrames() const;

    /// The place in the sound, in ms, once this many frames have been played.
    [[nodiscard]] double positionAfter(std::size_t playedFrames) const;
};

/// Where sounds are decoded and played. While an output lives it is the one that every `Sound` uses;
/// while none does, nothing plays.
class Output {
public:
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    virtual ~Output();

    /// Opens the system's audio device. Without one it prints a diagnostic line and gives nothing.
    [[nodiscard]] static std::unique_ptr<Output> openDevice();

    [[nodiscard]] static Output* current();

    /// Gives no samples for bytes that are not a sound.
    [[nodiscard]] virtual Samples decode(ByteSpan compressed) = 0;

    /// Gives nothing when every voice is busy.
    [[nodiscard]] virtual PlaybackPtr play(Passage passage, Transform transform) = 0;

protected:
    Output();
};

} // namespace pm::sound
