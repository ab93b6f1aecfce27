#include "platform/core/Diagnostics.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Timer.hpp"
#include "platform/sound/Output.hpp"
#include "platform/sound/sdl/QuietAlsa.hpp"
#include "platform/sound/sdl/Voice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <utility>

namespace pm::sound {
namespace {

constexpr int VOICE_COUNT = 32;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 512; ///< 12 ms: a kick is heard in the frame in which it is seen.
constexpr int END_POLL_MS = 10;
constexpr int NO_FORMAT_CHANGES = 0;

bool isBusy(const std::shared_ptr<Voice>& voice) {
    return voice && voice->holdsChannel();
}

/// Plays through the mixer, which must be open, and closes it.
class MixerOutput final : public Output {
public:
    MixerOutput() { Mix_AllocateChannels(VOICE_COUNT); }

    ~MixerOutput() override {
        // Handles may outlive the output; a stopped voice never calls the mixer again.
        for (const auto& voice : _voices) {
            if (voice) {
                voice->stop();
            }
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Samples decode(ByteSpan compressed) override {
        SDL_RWops* const stream = SDL_RWFromConstMem(compressed.data(), static_cast<int>(compressed.size()));
        const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV_RW(stream, SDL_TRUE));
        if (!chunk) {
            return {};
        }
        const auto* frames = reinterpret_cast<const Frame*>(chunk->abuf);
        return {frames, frames + chunk->alen / sizeof(Frame)};
    }

    PlaybackPtr play(Passage passage, Transform transform) override {
        const auto place = std::ranges::find_if_not(_voices, isBusy);
        if (place == _voices.end()) {
            return nullptr;
        }
        *place = std::make_shared<Voice>(static_cast<int>(place - _voices.begin()), std::move(passage), transform);
        watchForEnds();
        return *place;
    }

private:
    /// The mixer's own notices come on the audio thread, so the main thread asks instead, while anything plays.
    void watchForEnds() {
        if (!_endPoll.isPending() && std::ranges::any_of(_voices, isBusy)) {
            _endPoll.start(END_POLL_MS, [this] { reportEnds(); });
        }
    }

    void reportEnds() {
        // A copy, because a handler may start a sound in the place of the one that has just ended.
        for (const auto& voice : std::array(_voices)) {
            if (voice) {
                voice->reportEnd();
            }
        }
        watchForEnds();
    }

    std::array<std::shared_ptr<Voice>, VOICE_COUNT> _voices; ///< By channel.
    Timer _endPoll;
};

} // namespace

std::unique_ptr<Output> Output::openDevice() {
    const QuietAlsa quiet;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver &&
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, NO_FORMAT_CHANGES) == 0) {
        return std::make_unique<MixerOutput>();
    }
    Diagnostics::print("Running without sound: ", SDL_GetError());
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

} // namespace pm::sound
