/*
 * Turns bytes into shared sounds and hands passages of them to the current output. Raw samples
 * become frames at once, while compressed bytes wait in `_source` until `preload()`, which
 * `play()` calls first, puts the decoded samples in their place.
 */
#include "platform/sound/Sound.hpp"

#include "platform/sound/Output.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pm::sound {
namespace {

std::int16_t littleEndianSample(ByteSpan bytes) {
    return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

/// An offset that is negative or not a number means the start.
std::size_t frameAt(double ms, std::size_t frameCount) {
    const double frame = std::round(ms * SAMPLE_RATE / 1000);
    // The cap comes before the cast, since converting a double too large for `std::size_t` is
    // undefined. An offset past the end gives `frameCount`, and so an empty passage.
    return frame > 0 ? static_cast<std::size_t>(std::min(frame, static_cast<double>(frameCount))) : 0;
}

} // namespace

SoundPtr Sound::fromCompressed(ByteSpan bytes) {
    return std::make_shared<Sound>(Bytes(bytes.begin(), bytes.end()));
}

SoundPtr Sound::fromRawSamples(ByteSpan bytes) {
    Samples samples(bytes.size() / sizeof(Frame));
    for (Frame& frame : samples) {
        frame = {littleEndianSample(bytes), littleEndianSample(bytes.subspan(sizeof(frame.left)))};
        bytes = bytes.subspan(sizeof(Frame));
    }
    return std::make_shared<Sound>(std::move(samples));
}

Sound::Sound(Source source) : _source(std::move(source)) {}

PlaybackPtr Sound::play(double startMs, int loops, Transform transform) {
    Output* const output = Output::current();
    if (!output) {
        return nullptr;
    }
    preload();
    // With an output present, `preload()` has left samples in the variant, so this `get` does not
    // throw.
    const std::span<const Frame> frames = std::get<Samples>(_source);
    if (frames.empty()) {
        return nullptr;
    }
    const std::size_t firstFrame = frameAt(startMs, frames.size());
    return output->play({shared_from_this(), frames.subspan(firstFrame), firstFrame, std::max(loops, 0)}, transform);
}

void Sound::preload() {
    Output* const output = Output::current();
    if (const auto* bytes = std::get_if<Bytes>(&_source); bytes && output) {
        // A failed decode leaves empty samples instead of the bytes, so it is not tried again.
        _source = output->decode(*bytes);
    }
}

} // namespace pm::sound
