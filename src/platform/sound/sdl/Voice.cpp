#include "platform/sound/sdl/Voice.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pm::sound {
namespace {

constexpr float FULL_SCALE = 32767;

/// What is negative or not a number is silence; beyond full scale every sample would clip anyway.
float usableGain(double gain) {
    return gain > 0 ? static_cast<float>(std::min(gain, double{FULL_SCALE})) : 0;
}

/// Scales a sample in place, and gives its new level.
float amplify(std::int16_t& sample, float gain) {
    const float scaled = std::clamp(static_cast<float>(sample) * gain, -FULL_SCALE, FULL_SCALE);
    sample = static_cast<std::int16_t>(scaled);
    return std::abs(scaled) / FULL_SCALE;
}

} // namespace

Voice::Voice(int channel, Passage passage, Transform transform) : _channel(channel), _passage(std::move(passage)) {
    setTransform(transform);

    // The mixer only reads a chunk: effects work on a copy.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    _chunk.abuf = reinterpret_cast<Uint8*>(const_cast<Frame*>(_passage.frames.data()));
    _chunk.alen = static_cast<Uint32>(_passage.frames.size_bytes());
    _chunk.volume = MIX_MAX_VOLUME;

    const auto effect = [](int, void* stream, int byteCount, void* voice) {
        static_cast<Voice*>(voice)->process({static_cast<Frame*>(stream), byteCount / sizeof(Frame)});
    };
    Mix_RegisterEffect(channel, effect, nullptr, this);

    // A chunk that the mixer refuses, such as an empty one, leaves the channel idle, which reads as the end.
    Mix_PlayChannel(channel, &_chunk, _passage.loops);
}

Voice::~Voice() {
    stop();
}

void Voice::stop() {
    if (const auto channel = std::exchange(_channel, std::nullopt)) {
        Mix_HaltChannel(*channel);
        Mix_UnregisterAllEffects(*channel);
    }
}

double Voice::position() const {
    return _passage.positionAfter(_playedFrames);
}

Levels Voice::peaks() const {
    const Pair peaks = _channel ? _peaks.load() : Pair{};
    return {peaks.left, peaks.right};
}

void Voice::setTransform(Transform transform) {
    _transform = transform;
    const double left = std::clamp(1 - transform.pan, 0.0, 1.0);
    const double right = std::clamp(1 + transform.pan, 0.0, 1.0);
    _gains = {usableGain(transform.volume * left), usableGain(transform.volume * right)};
}

void Voice::reportEnd() {
    if (_channel && Mix_Playing(*_channel) == 0) {
        stop();
        ended.dispatch();
    }
}

void Voice::process(std::span<Frame> frames) {
    const Pair gains = _gains;
    Pair peaks{};
    for (Frame& frame : frames) {
        peaks.left = std::max(peaks.left, amplify(frame.left, gains.left));
        peaks.right = std::max(peaks.right, amplify(frame.right, gains.right));
    }
    _peaks = peaks;
    _playedFrames += frames.size();
}

} // namespace pm::sound
