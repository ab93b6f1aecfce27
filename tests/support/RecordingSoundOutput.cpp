/*
 * Replaces audible sound with records that live on `Clock` time. `play` makes a playback and keeps
 * it in `played`; a timer ends it once its passage is over, and `sfx` later matches the records to
 * the ids of the `sfx` track.
 */
#include "support/RecordingSoundOutput.hpp"

#include "framework/audio/Audio.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace pm::test {
namespace {

sound::Samples silence(int milliseconds) {
    return sound::Samples(milliseconds * sound::SAMPLE_RATE / 1000);
}

} // namespace

RecordedPlayback::RecordedPlayback(sound::Passage passage, sound::Transform transform)
    : passage(std::move(passage)), _transform(transform) {
    // Read from the member, as the parameter has been moved from. Rounding up keeps the timer from
    // firing early: 10.2 ms becomes 11.
    const double durationMs = std::ceil(sound::framesToMs(this->passage.totalFrames()));
    // A passage too long for the timer's int gets none, and plays until it is stopped.
    if (durationMs < std::numeric_limits<int>::max()) {
        _end.start(static_cast<int>(durationMs), [this] {
            // Stopped first, so listeners of `ended` find it no longer playing. A call of `stop`
            // from outside cancels the timer and thus never dispatches `ended`.
            stop();
            ended.dispatch();
        });
    }
}

void RecordedPlayback::stop() {
    // A second stop keeps the time of the first, at which `position` stays frozen.
    _stoppedAt = _stoppedAt.value_or(Clock::now());
    _end.cancel();
}

double RecordedPlayback::position() const {
    const Clock::Duration elapsed = _stoppedAt.value_or(Clock::now()) - _startedAt;
    return passage.positionAfter(elapsed * sound::SAMPLE_RATE / std::chrono::seconds(1));
}

sound::Levels RecordedPlayback::peaks() const {
    return isPlaying() ? sound::Levels{volume(), volume()} : sound::Levels{};
}

sound::Samples RecordingSoundOutput::decode(ByteSpan compressed) {
    ++decodeCount;
    return decoder ? decoder->decode(compressed) : silence(compressed.empty() ? 0 : COMPRESSED_SOUND_MS);
}

sound::PlaybackPtr RecordingSoundOutput::play(sound::Passage passage, sound::Transform transform) {
    if (refusesToPlay) {
        return nullptr;
    }
    return played.emplace_back(std::make_shared<RecordedPlayback>(std::move(passage), transform));
}

std::vector<PlayedSfx> RecordingSoundOutput::sfx() const {
    std::vector<PlayedSfx> result;
    for (const auto& playback : played) {
        for (const auto& [id, entry] : Audio::sfx->audioList()->audio) {
            // Matched by sound, so one listed under two ids appears twice and one that is not
            // listed is left out.
            if (entry == AudioList::Entry(playback->passage.sound)) {
                result.push_back({id, playback->volume()});
            }
        }
    }
    return result;
}

std::vector<AudioID> RecordingSoundOutput::sfxIDs() const {
    std::vector<AudioID> ids;
    for (const PlayedSfx& effect : sfx()) {
        ids.push_back(effect.id);
    }
    return ids;
}

void RecordingSoundOutput::clear() {
    // Those still playing are held on to, because their end timers would go with them.
    _cleared.insert(_cleared.end(), played.begin(), played.end());
    std::erase_if(_cleared, [](const auto& playback) { return !playback->isPlaying(); });
    played.clear();
}

sound::SoundPtr silentSound(int milliseconds) {
    return std::make_shared<sound::Sound>(silence(milliseconds));
}

} // namespace pm::test
