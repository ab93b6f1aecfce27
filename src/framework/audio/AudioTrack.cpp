/*
 * Plays three kinds of sound: short ones that are started and left alone, numbered channels, and
 * one long sound at a time. The long sound has two channels, so that a new sound can fade in on
 * the current one while the old fades out on the previous one. The long channels receive the
 * track's loudness as their level, whereas short sounds and numbered channels have it multiplied
 * into their volume. Long fades run through the hub's list, channel fades through its update
 * signal.
 */
#include "framework/audio/AudioTrack.hpp"

#include "framework/audio/Audio.hpp"
#include "platform/core/Lookup.hpp"

#include <utility>

namespace pm {

AudioTrack::AudioTrack(std::shared_ptr<const AudioList> audioList, double volumeMod)
    : _volumeMod(volumeMod), _audioList(std::move(audioList)) {}

AudioTrack::~AudioTrack() {
    // The hub keeps plain pointers, so a track that stayed in the list would be updated after its
    // end.
    Audio::removeFadingTrack(*this);
}

void AudioTrack::setVolume(double volume) {
    _volume = volume;
    applyLevel();
}

void AudioTrack::setVolumeMod(double volumeMod) {
    _volumeMod = volumeMod;
    applyLevel();
}

void AudioTrack::applyLevel() {
    // Both long sounds, so that a focus loss silences the one that a cross-fade fades out too.
    for (AudioChannel* channel : {&_currentLongAudioChannel, &_previousLongAudioChannel}) {
        // A track volume of 0.5, a modifier of 0.8 and a master volume of 0.5 give a level of 0.2,
        // whatever a fade is doing to the channel's volume.
        channel->setLevel(outputVolume(1));
    }
}

// Short sounds

sound::PlaybackPtr AudioTrack::playShortAudioID(AudioID audioID, double volume, std::uint32_t startTime, double pan) {
    return playShortAudioClass(entrySound(audioID), volume * entryVolume(audioID), startTime, pan);
}

sound::PlaybackPtr AudioTrack::playShortAudioClass(const AudioClass& audioClass, double volume, std::uint32_t startTime,
                                                   double pan) {
    if (!audioClass) {
        return nullptr;
    }
    // Only the latest short sound is remembered, so stopShortAudio and the level reading do not
    // reach earlier ones that still play.
    _currentShortAudio = audioClass->play(startTime, 0, {outputVolume(volume), pan});
    return _currentShortAudio;
}

sound::PlaybackPtr AudioTrack::playShortAudioFile(const std::string& audioFile, double volume, std::uint32_t startTime,
                                                  double pan) {
    return playShortAudioClass(Audio::loadSound(audioFile), volume, startTime, pan);
}

void AudioTrack::stopShortAudio() {
    if (const auto playback = std::exchange(_currentShortAudio, nullptr)) {
        playback->stop();
    }
}

double AudioTrack::currentShortAudioLevel() const {
    // The test for 0 also protects the division below. Peaks of 0.2 and 0.4 at volume 0.5 give
    // 0.6.
    if (_volume == 0 || !_currentShortAudio) {
        return 0;
    }
    const sound::Levels peaks = _currentShortAudio->peaks();
    return (peaks.left + peaks.right) * 0.5 / _volume;
}

void AudioTrack::playShortAudioList(std::deque<ShortAudio> audioClassList, double volume,
                                    std::function<void()> callback) {
    if (_shortAudioListPlayback) {
        _shortAudioListPlayback->stop();
    }
    _shortAudioList = std::move(audioClassList);
    _shortAudioListVolume = volume;
    _shortAudioListCallback = std::move(callback);
    playNextOfShortAudioList();
}

void AudioTrack::playNextOfShortAudioList() {
    _shortAudioListPlayback =
        _shortAudioList.empty() ? nullptr : playShortAudio(_shortAudioList.front(), _shortAudioListVolume);
    // An item that yields no playback, such as a missing file, ends the list just as running out
    // of items does: the rest is dropped and the callback runs.
    if (_shortAudioListPlayback) {
        _shortAudioList.pop_front();
        _shortAudioListItemEnded = _shortAudioListPlayback->ended.add([this] { playNextOfShortAudioList(); });
        return;
    }
    _shortAudioList.clear();
    // Taken out of the member before the call, so that a callback may start a new list without
    // losing that list's own callback.
    if (const auto callback = std::exchange(_shortAudioListCallback, nullptr)) {
        callback();
    }
}

sound::PlaybackPtr AudioTrack::playShortAudio(const ShortAudio& item, double volume) {
    if (const auto* audioID = std::get_if<AudioID>(&item)) {
        return playShortAudioID(*audioID, volume);
    }
    if (const auto* audioClass = std::get_if<AudioClass>(&item)) {
        return playShortAudioClass(*audioClass, volume);
    }
    return playShortAudioFile(std::get<std::string>(item), volume);
}

// Numbered channels

AudioTrack::ChannelID AudioTrack::createAudioChannel() {
    // One connection serves all numbered channels; a second would step every fade twice per frame.
    if (!_audioChannelFades.isConnected()) {
        _audioChannelFades = Audio::_updated.add([this](double frameTime) {
            for (auto& [id, channel] : _audioChannels) {
                channel.fadeUpdate(frameTime);
            }
        });
    }
    // The counter only goes up, so the id of a destroyed channel does not come to mean a later
    // one.
    _audioChannels.try_emplace(++_audioChannelIDCounter);
    return _audioChannelIDCounter;
}

void AudioTrack::destroyAudioChannel(ChannelID audioChannelID) {
    // The channel's destructor stops its playback.
    _audioChannels.erase(audioChannelID);
}

void AudioTrack::playAudioChannelID(ChannelID audioChannelID, AudioID audioID, double volume, int loops) {
    // For an unknown id the entry is null, which std::get_if accepts and answers with null, so
    // nothing is played.
    if (const auto* audioClass = std::get_if<AudioClass>(findEntry(audioID))) {
        playAudioChannelClass(audioChannelID, *audioClass, volume * entryVolume(audioID), loops);
    }
    if (AudioChannel* channel = findChannel(audioChannelID)) {
        // Set after the play, which resets it to 0. Later volume changes need it to find the
        // entry's base volume.
        channel->currentAudioID = audioID;
    }
}

void AudioTrack::playAudioChannelClass(ChannelID audioChannelID, const AudioClass& audioClass, double volume,
                                       int loops) {
    AudioChannel* channel = findChannel(audioChannelID);
    if (channel && audioClass) {
        // AudioChannel::play leaves a running playback alone, so the old sound would go on
        // underneath.
        channel->stop();
        // These channels keep level 1, so a later change of the track or master volume reaches
        // them only with their next play, volume or fade call.
        channel->play(audioClass, outputVolume(volume), loops);
        channel->currentAudioID = 0;
    }
}

void AudioTrack::stopAudioChannel(ChannelID audioChannelID) {
    if (AudioChannel* channel = findChannel(audioChannelID)) {
        channel->stop();
    }
}

void AudioTrack::setAudioChannelVolume(ChannelID audioChannelID, double volume) {
    if (AudioChannel* channel = findChannel(audioChannelID)) {
        channel->setVolume(channelVolume(*channel, volume));
    }
}

void AudioTrack::fadeAudioChannelToVolume(ChannelID audioChannelID, double volume, double fadeTime) {
    if (AudioChannel* channel = findChannel(audioChannelID)) {
        channel->fadeToVolume(channelVolume(*channel, volume), fadeTime);
    }
}

AudioChannel* AudioTrack::findChannel(ChannelID audioChannelID) {
    const auto found = _audioChannels.find(audioChannelID);
    return found != _audioChannels.end() ? &found->second : nullptr;
}

// The long sound

void AudioTrack::playLongAudioID(AudioID audioID, const LongAudioOptions& options) {
    const auto longAudioID = static_cast<std::int32_t>(audioID);
    // Asking for the sound that is already current does not restart it.
    if (longAudioID != _currentLongAudioID) {
        playLongAudioSound(entrySound(audioID), options, longAudioID);
    }
}

void AudioTrack::playLongAudioClass(const AudioClass& audioClass, const LongAudioOptions& options,
                                    std::int32_t audioID) {
    playLongAudioSound(audioClass, options, audioID);
}

void AudioTrack::playLongAudioFile(const std::string& audioFile, const LongAudioOptions& options,
                                   std::int32_t audioID) {
    playLongAudioSound(Audio::loadSound(audioFile), options, audioID);
}

void AudioTrack::playLongAudioSound(const sound::SoundPtr& audioSound, const LongAudioOptions& options,
                                    std::int32_t audioID) {
    // Nothing has changed yet at this point, so a sound that cannot be loaded leaves the current
    // one playing.
    if (!audioSound) {
        return;
    }
    _currentLongAudioID = audioID;
    _currentLongAudioVolume = options.volume;
    _longAudioFadingAndStopping = false;
    _isPlayingLongAudio = true;
    // There are only two channels, so a sound still fading out from an earlier cross-fade is cut
    // off here.
    _previousLongAudioChannel.stop();

    const bool startsWhereItWas = options.rememberPosition && audioID != NO_AUDIO_ID;
    // An id whose position was never stored starts at 0.
    const double startTime = startsWhereItWas ? _longAudioPositions[audioID] : options.startTime;
    AudioChannel& channel = _currentLongAudioChannel;
    applyLevel(); // The master volume may have changed while the track was out of the hub's slots.
    if (options.crossFadeTime > 0) {
        if (channel.channel()) {
            // The old playback must move over before play() below replaces it in the current
            // channel. It brings its volume along, so the fade-out begins at the loudness now
            // heard.
            _previousLongAudioChannel.transferSoundFrom(channel);
            _previousLongAudioChannel.fadeToVolume(0, options.crossFadeTime);
        }
        channel.play(audioSound, 0, options.loops, startTime, options.resetStartTime);
        // Relies on the id and volume set above: an option volume of 0.5 and an entry volume of
        // 0.8 make the target 0.4.
        channel.fadeToVolume(longAudioVolume(), options.crossFadeTime);
        Audio::addFadingTrack(*this);
    } else {
        channel.stop();
        channel.cancelFade(); // What is left of the old sound's fade-out would silence the new one.
        channel.play(audioSound, longAudioVolume(), options.loops, startTime, options.resetStartTime);
    }
}

void AudioTrack::storeLongAudioPosition() {
    _longAudioPositions[_currentLongAudioID] = getLongAudioPosition();
}

std::uint32_t AudioTrack::getLongAudioPosition() const {
    // Drops the fraction of a millisecond.
    return static_cast<std::uint32_t>(_currentLongAudioChannel.position());
}

// Pass `remove` as false while the hub is walking its list, and `forgetLongAudioID` as false when
// the sound is to be resumed.
void AudioTrack::stopLongAudio(bool remove, bool forgetLongAudioID) {
    _currentLongAudioChannel.stop();
    _previousLongAudioChannel.stop();
    if (forgetLongAudioID) {
        _currentLongAudioID = NO_AUDIO_ID;
    }
    _longAudioFadingAndStopping = false;
    _isPlayingLongAudio = false;
    if (remove) {
        Audio::removeFadingTrack(*this);
    }
}

void AudioTrack::fadeOutAndStopLongAudio(double fadeTime) {
    fadeLongAudio(0, fadeTime);
    // Forgotten at once, so that the same id can be started again while it still fades out.
    _currentLongAudioID = NO_AUDIO_ID;
    // Must follow fadeLongAudio, which clears the flag.
    _longAudioFadingAndStopping = true;
}

void AudioTrack::fadeLongAudio(double volume, double fadeTime) {
    _currentLongAudioChannel.fadeToVolume(volume, fadeTime);
    // A new fade calls off the stop that an earlier fade-out had pending.
    _longAudioFadingAndStopping = false;
    Audio::addFadingTrack(*this);
}

void AudioTrack::pauseLongAudio() {
    if (_isPlayingLongAudio && !_isLongAudioPaused) {
        // The position has to be read before the playback is stopped; resumeLongAudio starts from
        // it.
        storeLongAudioPosition();
        stopLongAudio(true, false);
        _isLongAudioPaused = true;
    }
}

void AudioTrack::resumeLongAudio() {
    if (!std::exchange(_isLongAudioPaused, false)) {
        return;
    }
    // The id is cleared first because playLongAudioID ignores the current one and would start
    // nothing. A long sound that has no id is not started again.
    const std::int32_t audioID = std::exchange(_currentLongAudioID, NO_AUDIO_ID);
    if (audioID != NO_AUDIO_ID) {
        playLongAudioID(audioID, {.volume = _currentLongAudioVolume,
                                  .rememberPosition = true,
                                  .resetStartTime = _currentLongAudioChannel.resetStartTime()});
    }
}

bool AudioTrack::fadeLongAudioUpdate(double frameTime) {
    // Both results are taken before the test; joined directly by ||, the current channel would
    // miss its step whenever the previous one had faded.
    const bool previousFaded = _previousLongAudioChannel.fadeUpdate(frameTime);
    const bool currentFaded = _currentLongAudioChannel.fadeUpdate(frameTime);
    // The end is noticed one call late: a fade of 1 s in frames of 0.5 s answers false twice and
    // true on the third call.
    if (previousFaded || currentFaded) {
        return false;
    }
    if (_longAudioFadingAndStopping) {
        // The track stays in the list here because Audio::update is just erasing from it and drops
        // the track on the true below.
        stopLongAudio(false);
    }
    return true;
}

// Entries and volumes

const AudioList::Entry* AudioTrack::findEntry(AudioID audioID) const {
    return _audioList && _audioList->audio.contains(audioID) ? &_audioList->audio.at(audioID) : nullptr;
}

sound::SoundPtr AudioTrack::entrySound(AudioID audioID) const {
    const AudioList::Entry* entry = findEntry(audioID);
    if (const auto* audioFile = std::get_if<std::string>(entry)) {
        // A file entry is requested again on each call; the track keeps no copy.
        return Audio::loadSound(*audioFile);
    }
    return entry ? std::get<AudioClass>(*entry) : nullptr;
}

double AudioTrack::entryVolume(AudioID audioID) const {
    // Without a list, or for an id without a volume, the factor is 1.
    return _audioList ? valueOr(_audioList->volumes, audioID, 1) : 1;
}

double AudioTrack::outputVolume(double requested) const {
    return requested * _volume * _volumeMod * Audio::masterVolume();
}

double AudioTrack::channelVolume(const AudioChannel& channel, double requested) const {
    // A channel that plays a sound given directly has the id 0 and so no base volume to apply.
    return outputVolume(requested) * (channel.currentAudioID != 0 ? entryVolume(channel.currentAudioID) : 1);
}

double AudioTrack::longAudioVolume() const {
    // Leaves out the track and master volume, which the channel's level already multiplies in and
    // which would otherwise count twice.
    return _currentLongAudioVolume * (_currentLongAudioID != NO_AUDIO_ID ? entryVolume(_currentLongAudioID) : 1);
}

} // namespace pm
