#pragma once

#include "framework/audio/AudioTrack.hpp"
#include "platform/core/Signal.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pm {

/// The hub of all sound: the master volume, the five tracks, and the per-frame update that advances their fades.
class Audio {
public:
    static constexpr double DEFAULT_FRAME_SECONDS = 1.0 / 30;

    // The application fills these; any may stay empty.
    static std::unique_ptr<AudioTrack> music;
    static std::unique_ptr<AudioTrack> speech;
    static std::unique_ptr<AudioTrack> ambient;
    static std::unique_ptr<AudioTrack> sfx;
    static std::unique_ptr<AudioTrack> video;

    [[nodiscard]] static double masterVolume() { return _masterVolume; }

    /// Reaches the five tracks' long sounds at once, and every other sound when it starts.
    static void setMasterVolume(double masterVolume);

    /// Advances all fades by this many seconds.
    static void update(double frameTime = DEFAULT_FRAME_SECONDS);

    /// The tracks whose long sound is fading, in the order they joined.
    [[nodiscard]] static const std::vector<AudioTrack*>& fadingTracksList() { return _fadingTracksList; }

private:
    friend class AudioTrack;

    static void addFadingTrack(AudioTrack& track);
    static void removeFadingTrack(AudioTrack& track);
    /// None for a sound that is missing, or there but cannot be read; the latter is named once a run.
    [[nodiscard]] static sound::SoundPtr loadSound(const std::string& filePath);

    static double _masterVolume;
    static std::vector<AudioTrack*> _fadingTracksList;
    static Signal<double> _updated; ///< Drives the numbered channels, whose fades outlast a stop of the long sound.
    static std::set<std::string> _unreadableSounds; ///< Those already named.
};

} // namespace pm
