#pragma once

#include "platform/core/StringMap.hpp"
#include "platform/sound/Sound.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace pm {

using AudioID = std::uint32_t;

/// A sound that is embedded in the program. It holds no state of a play, so one object serves them all.
using AudioClass = sound::SoundPtr;

/// A numbered table of sounds, each with a base volume. A game's subclass fills it in its constructor.
class AudioList {
public:
    /// An embedded sound, or the path of an asset.
    using Entry = std::variant<AudioClass, std::string>;

    virtual ~AudioList() = default;

    std::map<AudioID, Entry> audio;
    std::map<AudioID, double> volumes;
    StringMap<AudioID> audioNames;

protected:
    /// A second call for an id replaces its entry.
    void addAudioClass(AudioID audioID, AudioClass audioClass, double volume = 1, std::string_view name = {});
    void addAudioFile(AudioID audioID, std::string audioFile, double volume = 1, std::string_view name = {});

    [[nodiscard]] std::string getMP3Path(const std::string& name) const { return _assetPath + name + ".mp3"; }
    [[nodiscard]] std::string getOGGPath(const std::string& name) const { return _assetPath + name + ".ogg"; }
    [[nodiscard]] std::string getM4APath(const std::string& name) const { return _assetPath + name + ".m4a"; }
    [[nodiscard]] std::string getWAVPath(const std::string& name) const { return _assetPath + name + ".wav"; }

    std::string _assetPath;

private:
    void addEntry(AudioID audioID, Entry entry, double volume, std::string_view name);
};

} // namespace pm
