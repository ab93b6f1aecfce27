#pragma once

#include "platform/sound/Output.hpp"

#include <SDL_mixer.h>

#include <atomic>
#include <optional>

namespace pm::sound {

/// A playback on one channel of the mixer. Volume and pan are applied in a channel effect, which is finer than the
/// mixer's own 128 steps and is also where position and peaks are measured.
class Voice final : public Playback {
public:
    /// Starts playing on a channel that is free.
    Voice(int channel, Passage passage, Transform transform);
    ~Voice() override;

    void stop() override;
    [[nodiscard]] double position() const override;
    [[nodiscard]] Levels peaks() const override;
    [[nodiscard]] Transform transform() const override { return _transform; }
    void setTransform(Transform transform) override;

    [[nodiscard]] bool holdsChannel() const { return _channel.has_value(); }

    /// If the last pass is over, gives the channel up and dispatches `ended`.
    void reportEnd();

private:
    /// Two values that cross between the threads in one piece.
    struct alignas(8) Pair {
        float left;
        float right;
    };

    /// Runs on the audio thread, and touches nothing but the atomic fields.
    void process(std::span<Frame> frames);

    std::optional<int> _channel;
    Passage _passage;
    Mix_Chunk _chunk{};
    Transform _transform;
    std::atomic<Pair> _gains{};
    std::atomic<Pair> _peaks{};
    std::atomic<std::size_t> _playedFrames = 0;
};

} // namespace pm::sound
