#pragma once

#include "framework/audio/AudioList.hpp"
#include "platform/core/Timer.hpp"
#include "platform/sound/Output.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace pm::test {

/// A playback that makes no noise and follows `Clock`. Its peaks are those of a sound at full scale.
class RecordedPlayback final : public sound::Playback {
public:
    RecordedPlayback(sound::Passage passage, sound::Transform transform);

    void stop() override;
    [[nodiscard]] double position() const override;
    [[nodiscard]] sound::Levels peaks() const override;
    [[nodiscard]] sound::Transform transform() const override { return _transform; }
    void setTransform(sound::Transform transform) override { _transform = transform; }

    [[nodiscard]] bool isPlaying() const { return !_stoppedAt; }
    [[nodiscard]] double volume() const { return _transform.volume; }
    [[nodiscard]] double startMs() const { return sound::framesToMs(passage.firstFrame); }

    const sound::Passage passage;

private:
    sound::Transform _transform;
    Clock::Duration _startedAt = Clock::now();
    std::optional<Clock::Duration> _stoppedAt;
    Timer _end;
};

/// A sound effect that was played: its id in the list of the `sfx` track, and the volume that reached the output.
struct PlayedSfx {
    AudioID id = 0;
    double volume = 0;
};

/// Stands in for the audio device while it lives, and keeps every playback. They end as the test turns the clock.
class RecordingSoundOutput final : public sound::Output {
public:
    /// Without a `decoder`, every compressed sound is a silence of this length.
    static constexpr int COMPRESSED_SOUND_MS = 500;

    [[nodiscard]] sound::Samples decode(ByteSpan compressed) override;
    [[nodiscard]] sound::PlaybackPtr play(sound::Passage passage, sound::Transform transform) override;

    /// The playbacks so far that belong to the list of the `sfx` track, oldest first.
    [[nodiscard]] std::vector<PlayedSfx> sfx() const;
    [[nodiscard]] std::vector<AudioID> sfxIDs() const;

    /// Forgets what has been played so far. What is still playing plays on.
    void clear();

    [[nodiscard]] RecordedPlayback& last() const { return *played.at(played.size() - 1); }

    std::vector<std::shared_ptr<RecordedPlayback>> played; ///< Oldest first.
    sound::Output* decoder = nullptr;                      ///< For a test that needs the true samples.
    int decodeCount = 0;
    bool refusesToPlay = false;

private:
    std::vector<std::shared_ptr<RecordedPlayback>> _cleared;
};

[[nodiscard]] sound::SoundPtr silentSound(int milliseconds);

} // namespace pm::test
