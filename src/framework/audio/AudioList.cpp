/*
 * Stores each sound and its base volume under one id, with an optional name that leads to the id.
 */
#include "framework/audio/AudioList.hpp"

#include <utility>

namespace pm {

void AudioList::addAudioClass(AudioID audioID, AudioClass audioClass, double volume, std::string_view name) {
    addEntry(audioID, std::move(audioClass), volume, name);
}

void AudioList::addAudioFile(AudioID audioID, std::string audioFile, double volume, std::string_view name) {
    addEntry(audioID, std::move(audioFile), volume, name);
}

void AudioList::addEntry(AudioID audioID, Entry entry, double volume, std::string_view name) {
    audio[audioID] = std::move(entry);
    volumes[audioID] = volume;
    // Without a name, names given to the id earlier remain; a name used again moves to the newer
    // id.
    if (!name.empty()) {
        audioNames[std::string(name)] = audioID;
    }
}

} // namespace pm
