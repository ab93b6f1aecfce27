#pragma once

#include "framework/audio/AudioList.hpp"
#include "platform/core/Connection.hpp"
#include "platform/sound/Sound.hpp"

namespace pm {

/// Carries one playback of a long sound for an `AudioTrack`: it loops it, fades it, and can take it over from another
/// channel for a cross-fade. Offsets and positions are in ms, fade times in seconds.
///
/// What is heard is the volume times the level. Fades and writes move the volume; the level is the track's share of the
/// loudness (its volume, modifier and the master volume), which changes nothing of a fade but what it sounds like.
class AudioChannel {
public:
    AudioChannel() = default;
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    [[nodiscard]] const sound::SoundPtr& sound() const { return _sound; }
    [[nodiscard]] const sound::PlaybackPtr& channel() const { return _channel; }
    [[nodiscard]] int loops() const { return _loops; }
    [[nodiscard]] double resetStartTime() const { return _resetStartTime; }
    [[nodiscard]] double position() const;

    [[nodiscard]] double volume() const { return _volume; }
    [[nodiscard]] double level() const { return _level; }

    /// Reaches the playback at once, fading or not, and every later one.
    void setLevel(double level);

    /// During a fade, turns the fade towards the value. A value on the target's side of the volume leaves the fade to
    /// stop at its target; one on the other side becomes the target. With neither a fade nor a playback, the value is
    /// dropped.
    void setVolume(double volume);

    /// From offset 0 the whole sound loops. From any other, one pass is played and then the sound loops from
    /// `resetStartTime`. The playback that the channel had is left running.
    void play(sound::SoundPtr sound, double volume, int loops, double startTime = 0, double resetStartTime = 0);
    void stop();

    /// A time of 0 leaves the volume where it is.
    void fadeToVolume(double newVolume, double fadeTime);
    void cancelFade() { _fadeTimeToGo = 0; }

    /// Answers whether a fade ran in this call.
    bool fadeUpdate(double frameTime);

    /// Takes over the other channel's playback, and with it the duty to loop after a first pass.
    void transferSoundFrom(AudioChannel& audioChannel);

    bool inFirstPlay = false;   ///< The playback is a single pass that began part-way.
    AudioID currentAudioID = 0; ///< The entry that a numbered channel plays; 0 is none.

private:
    /// Whether the value lies the way the fade runs, or at the volume itself.
    [[nodiscard]] bool isTowardsTarget(double volume) const;
    void beginFirstPlay();
    void endFirstPlay();
    void onFirstPlayEnded();
    [[nodiscard]] double heard() const { return _volume * _level; }

    sound::SoundPtr _sound;
    sound::PlaybackPtr _channel;
    double _volume = 0;
    double _level = 1;
    double _volumeSpeed = 0; ///< Per second, signed.
    double _volumeTarget = 0;
    int _loops = 0;
    double _resetStartTime = 0;
    double _fadeTimeToGo = 0;
    Connection _firstPlayEnded;
};

} // namespace pm
