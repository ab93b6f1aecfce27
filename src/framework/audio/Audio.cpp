/*
 * Holds the state that the tracks share and moves their fades on once per update. A track that
 * starts a long fade joins the list; each update steps the listed tracks, drops those that report
 * being done, and then signals the numbered channels.
 */
#include "framework/audio/Audio.hpp"

#include "framework/assets/AssetManager.hpp"
#include "platform/core/Diagnostics.hpp"

#include <algorithm>
#include <system_error>

namespace pm {

// Before the tracks, which leave the list when they are destroyed.
double Audio::_masterVolume = 1;
std::vector<AudioTrack*> Audio::_fadingTracksList;
Signal<double> Audio::_updated;
std::set<std::string> Audio::_unreadableSounds;

std::unique_ptr<AudioTrack> Audio::music;
std::unique_ptr<AudioTrack> Audio::speech;
std::unique_ptr<AudioTrack> Audio::ambient;
std::unique_ptr<AudioTrack> Audio::sfx;
std::unique_ptr<AudioTrack> Audio::video;

void Audio::setMasterVolume(double masterVolume) {
    _masterVolume = masterVolume;
    for (AudioTrack* track : {music.get(), speech.get(), ambient.get(), sfx.get(), video.get()}) {
        if (track) {
            // Setting a track's own volume again makes it work out its level with the new master
            // volume.
            track->setVolume(track->volume());
        }
    }
}

void Audio::update(double frameTime) {
    // True means that the fade is over. The list is being rewritten here, so a track must not add
    // or remove itself during this call.
    std::erase_if(_fadingTracksList, [&](AudioTrack* track) { return track->fadeLongAudioUpdate(frameTime); });
    _updated.dispatch(frameTime);
}

void Audio::addFadingTrack(AudioTrack& track) {
    // A track listed twice would be stepped twice per frame and fade at double speed.
    if (std::ranges::find(_fadingTracksList, &track) == _fadingTracksList.end()) {
        _fadingTracksList.push_back(&track);
    }
}

void Audio::removeFadingTrack(AudioTrack& track) {
    std::erase(_fadingTracksList, &track);
}

sound::SoundPtr Audio::loadSound(const std::string& filePath) {
    if (filePath.empty()) {
        return nullptr;
    }
    try {
        return AssetManager::loadSound(filePath);
    } catch (const std::system_error& error) {
        // A sound is asked for in play, where a damaged file must not end the game; a line a run is enough.
        if (_unreadableSounds.insert(filePath).second) {
            Diagnostics::print("Couldn't play sound ", AssetManager::getSystemPath(filePath),
                               ": the file cannot be read: ", error.code().message());
        }
        return nullptr;
    }
}

} // namespace pm
