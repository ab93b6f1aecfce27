#pragma once

#include "platform/core/ByteArray.hpp"
#include "platform/sound/Playback.hpp"
#include "platform/sound/Samples.hpp"

#include <memory>
#include <variant>

namespace pm::sound {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

/// A sound that any number of playbacks can share. Making one costs next to nothing: it is decoded once, when it is
/// first played or preloaded. One that cannot be decoded does not play.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    /// From the bytes of an MP3, Ogg Vorbis or WAV file.
    [[nodiscard]] static SoundPtr fromCompressed(ByteSpan bytes);

    /// From `Frame`s without a header, little-endian, at `SAMPLE_RATE`. An incomplete last frame is left out.
    [[nodiscard]] static SoundPtr fromRawSamples(ByteSpan bytes);

    using Source = std::variant<Samples, Bytes>;
    explicit Sound(Source source);

    /// Plays from `startMs` to the end, and then `loops` times more from the same offset.
    /// Gives nothing when there is no output, no free voice or nothing to hear.
    PlaybackPtr play(double startMs = 0, int loops = 0, Transform transform = {});

    /// Decodes now, so that the first play does not have to. It does nothing while there is no output.
    void preload();

private:
    Source _source; ///< Becomes the samples when it is decoded.
};

} // namespace pm::sound
