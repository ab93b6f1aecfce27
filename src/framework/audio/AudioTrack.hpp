#pragma once

#include "framework/audio/AudioChannel.hpp"
#include "framework/audio/AudioList.hpp"
#include "platform/core/Connection.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace pm {

/// The loop count of a sound that plays until it is stopped.
constexpr int LOOP_UNTIL_STOPPED = std::numeric_limits<std::int32_t>::max();

/// How a long sound starts.
struct LongAudioOptions {
    double volume = 1;
    double crossFadeTime = 0; ///< Seconds.
    int loops = LOOP_UNTIL_STOPPED;
    bool rememberPosition = false; ///< Start from the position stored for the id, in place of `startTime`.
    double startTime = 0;          ///< Ms.
    double resetStartTime = 0;     ///< Ms; where looping begins after a first pass that began part-way.
};

/// Plays the sounds of one `AudioList`: short sounds, lists of them, numbered channels and one long sound.
///
/// A sound starts at the requested volume x its entry's volume x the track's volume and modifier x the master volume.
/// Later changes of the last three reach the long sound only, as a level that multiplies what its fades do: a change of
/// level never starts, turns or ends a fade. Whatever cannot be played is passed over, in silence but for one line a
/// run that names a sound file that is there and cannot be read.
/// Offsets and positions are in ms, fade times in seconds.
class AudioTrack {
public:
    using ChannelID = std::uint32_t;

    /// An id, an embedded sound or an asset path.
    using ShortAudio = std::variant<AudioID, AudioClass, std::string>;

    static constexpr std::int32_t NO_AUDIO_ID = -1;

    explicit AudioTrack(std::shared_ptr<const AudioList> audioList = nullptr, double volumeMod = 1);
    AudioTrack(const AudioTrack&) = delete;
    AudioTrack& operator=(const AudioTrack&) = delete;
    ~AudioTrack();

    [[nodiscard]] double volume() const { return _volume; }
    void setVolume(double volume);
    [[nodiscard]] double volumeMod() const { return _volumeMod; }
    void setVolumeMod(double volumeMod);
    [[nodiscard]] const AudioList* audioList() const { return _audioList.get(); }

    // Short sounds

    sound::PlaybackPtr playShortAudioID(AudioID audioID, double volume = 1, std::uint32_t startTime = 0,
                                        double pan = 0);
    sound::PlaybackPtr playShortAudioClass(const AudioClass& audioClass, double volume = 1, std::uint32_t startTime = 0,
                                           double pan = 0);
    sound::PlaybackPtr playShortAudioFile(const std::string& audioFile, double volume = 1, std::uint32_t startTime = 0,
                                          double pan = 0);

    /// Stops the most recent short sound; earlier ones play on.
    void stopShortAudio();

    /// The mean peak of the most recent short sound, as it would be at a track volume of 1.
    [[nodiscard]] double currentShortAudioLevel() const;

    /// Plays the items one after the other, and calls back after the last or at the first that does not play.
    /// A list in progress is stopped and never calls back.
    void playShortAudioList(std::deque<ShortAudio> audioClassList, double volume = 1,
                            std::function<void()> callback = nullptr);

    // Numbered channels. They play embedded sounds only, and an unknown channel is ignored.

    [[nodiscard]] ChannelID createAudioChannel();
    void destroyAudioChannel(ChannelID audioChannelID);
    void playAudioChannelID(ChannelID audioChannelID, AudioID audioID, double volume = 1,
                            int loops = LOOP_UNTIL_STOPPED);
    void playAudioChannelClass(ChannelID audioChannelID, const AudioClass& audioClass, double volume = 1,
                               int loops = LOOP_UNTIL_STOPPED);
    void stopAudioChannel(ChannelID audioChannelID);
    void setAudioChannelVolume(ChannelID audioChannelID, double volume);
    void fadeAudioChannelToVolume(ChannelID audioChannelID, double volume, double fadeTime);

    // The long sound

    /// Does nothing when that id is the current long sound already.
    void playLongAudioID(AudioID audioID, const LongAudioOptions& options = {});
    void playLongAudioClass(const AudioClass& audioClass, const LongAudioOptions& options = {},
                            std::int32_t audioID = NO_AUDIO_ID);
    void playLongAudioFile(const std::string& audioFile, const LongAudioOptions& options = {},
                           std::int32_t audioID = NO_AUDIO_ID);
    void playLongAudioSound(const sound::SoundPtr& audioSound, const LongAudioOptions& options = {},
                            std::int32_t audioID = NO_AUDIO_ID);

    /// True from a start to a stop or a pause, even if the sound has run out meanwhile.
    [[nodiscard]] bool isPlayingLongAudio() const { return _isPlayingLongAudio; }

    void storeLongAudioPosition();
    [[nodiscard]] std::uint32_t getLongAudioPosition() const;

    /// `remove` takes the track off the hub's list of fading tracks.
    void stopLongAudio(bool remove = true, bool forgetLongAudioID = true);
    void fadeOutAndStopLongAudio(double fadeTime = 0);

    /// The entry's volume has no part in the target, and the level at the fade's end multiplies it. A time of 0 leaves
    /// the volume where it is.
    void fadeLongAudio(double volume = 1, double fadeTime = 0);

    void pauseLongAudio();

    /// Only a sound that was started by its id comes back; it then loops until it is stopped.
    void resumeLongAudio();

    /// For the hub: advances the long sound's fades, and answers true once they are over.
    bool fadeLongAudioUpdate(double frameTime);

private:
    [[nodiscard]] const AudioList::Entry* findEntry(AudioID audioID) const;
    [[nodiscard]] sound::SoundPtr entrySound(AudioID audioID) const;
    [[nodiscard]] double entryVolume(AudioID audioID) const;
    [[nodiscard]] double outputVolume(double requested) const;
    [[nodiscard]] double channelVolume(const AudioChannel& channel, double requested) const;
    /// The long sound's volume at its start, before the level.
    [[nodiscard]] double longAudioVolume() const;
    /// Gives both long-sound channels the track's volume x modifier x the master volume.
    void applyLevel();
    [[nodiscard]] AudioChannel* findChannel(ChannelID audioChannelID);

    sound::PlaybackPtr playShortAudio(const ShortAudio& item, double volume);
    void playNextOfShortAudioList();

    double _volume = 1;
    double _volumeMod;
    std::shared_ptr<const AudioList> _audioList;

    sound::PlaybackPtr _currentShortAudio;
    std::deque<ShortAudio> _shortAudioList; ///< The items that have not started yet.
    double _shortAudioListVolume = 1;
    std::function<void()> _shortAudioListCallback;
    sound::PlaybackPtr _shortAudioListPlayback;
    Connection _shortAudioListItemEnded;

    ChannelID _audioChannelIDCounter = 1;
    std::map<ChannelID, AudioChannel> _audioChannels;
    Connection _audioChannelFades;

    std::int32_t _currentLongAudioID = NO_AUDIO_ID;
    double _currentLongAudioVolume = 1; ///< As requested.
    AudioChannel _currentLongAudioChannel;
    AudioChannel _previousLongAudioChannel; ///< Carries the sound that a cross-fade fades out.
    bool _longAudioFadingAndStopping = false;
    bool _isPlayingLongAudio = false;
    bool _isLongAudioPaused = false;
    std::map<std::int32_t, std::uint32_t> _longAudioPositions;
};

} // namespace pm
