/*
 * Plays the game's sounds through the real decoder into a recording output and examines the
 * samples and volumes that arrive. The fixture builds the sound track anew for each test, and
 * play() returns the decoded frames of the sound just started. The tests measure loudness, clicks,
 * delay and likeness from those frames, and check when decoding happens and how volumes combine.
 */
#include "app/audio/PMSfx.hpp"

#include "framework/audio/Audio.hpp"
#include "support/ManualClock.hpp"
#include "support/RecordingSoundOutput.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pm {
namespace {

using Frames = std::span<const sound::Frame>;
using testing::ElementsAre;

constexpr AudioID SOUND_COUNT = 24;
constexpr std::size_t FRAMES_PER_MS = sound::SAMPLE_RATE / 1000;

double level(sound::Frame frame) {
    // Takes the louder channel as a share of 16-bit full scale, so -32768 gives 1.
    return std::max(std::abs(frame.left), std::abs(frame.right)) / 32768.0;
}

double peak(Frames frames) {
    // The frames must not be empty, as there would be no maximum to take.
    return level(std::ranges::max(frames, {}, level));
}

/// 1 for two sounds of the same shape, 0 for two that have nothing in common.
double likeness(Frames a, Frames b) {
    // Compares the left channels from their first frames on, without shifting them. The sums under
    // the root cover the full lengths, so a longer tail on one sound lowers the result.
    const auto dot = [](Frames x, Frames y) {
        double sum = 0;
        for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
            sum += x[i].left * y[i].left;
        }
        return sum;
    };
    return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

/// The embedded files go through the real decoder.
class PMSfxTest : public testing::Test {
protected:
    PMSfxTest() {
        // Has to come before PMSfx is made, because two sounds are decoded before the first play.
        output.decoder = device.get();
        Audio::sfx = std::make_unique<AudioTrack>(std::make_shared<PMSfx>());
    }

    // A sound that is refused gives no frames, which the length check in the first test catches.
    Frames play(AudioID id) { return Audio::sfx->playShortAudioID(id) ? output.last().passage.frames : Frames(); }

    static std::unique_ptr<sound::Output> openDummyDevice() {
        // Set before the device is opened, so that SDL takes its dummy driver and no sound
        // hardware is needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return sound::Output::openDevice();
    }

    test::ManualClock clock;
    // Declared before the output, which holds a plain pointer to it, and therefore destroyed after
    // it.
    std::unique_ptr<sound::Output> device = openDummyDevice();
    test::RecordingSoundOutput output;
};

TEST_F(PMSfxTest, EverySoundIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    EXPECT_EQ(Audio::sfx->audioList()->audio.size(), SOUND_COUNT);
    for (AudioID id = 0; id < SOUND_COUNT; ++id) {
        SCOPED_TRACE(id);
        const Frames frames = play(id);
        ASSERT_GT(frames.size(), 50 * FRAMES_PER_MS);
        EXPECT_GT(peak(frames), 0.15);
        EXPECT_LT(peak(frames), 0.97);
        EXPECT_LT(level(frames.front()), 0.01);
        EXPECT_LT(peak(frames.last(FRAMES_PER_MS)), 0.001);
    }
}

TEST_F(PMSfxTest, HitsAreNotDelayedByTheEncodersSilence) {
    for (const AudioID id : {PMSfx::ID_kick, PMSfx::ID_tapscreen, PMSfx::ID_bounce1, PMSfx::ID_hitpost}) {
        const Frames frames = play(id);
        // Half of the full peak must be passed within the first 5 ms; silence at the front would
        // push it later.
        EXPECT_GT(peak(frames.first(5 * FRAMES_PER_MS)), peak(frames) / 2) << id;
    }
}

TEST_F(PMSfxTest, NoSoundResemblesAnother) {
    for (AudioID a = 0; a < SOUND_COUNT; ++a) {
        // b stays below a, so each pair is compared once and no sound with itself.
        for (AudioID b = 0; b < a; ++b) {
            EXPECT_LT(likeness(play(a), play(b)), 0.85) << a << " and " << b;
        }
    }
}

TEST_F(PMSfxTest, SoundsAreDecodedOnceAndThoseOfAGoalAhead) {
    EXPECT_EQ(output.decodeCount, 2);
    for (const AudioID id : {PMSfx::ID_goal, PMSfx::ID_crowd, PMSfx::ID_kick, PMSfx::ID_kick}) {
        play(id);
    }
    // The goal and the crowd were ready, the first kick is decoded, and the second reuses it: 2 +
    // 1 = 3.
    EXPECT_EQ(output.decodeCount, 3);
}

TEST_F(PMSfxTest, AGoalWithItsCrowdAndABounceOnTopCannotClip) {
    double sum = 0;
    for (const AudioID id : {PMSfx::ID_goal, PMSfx::ID_crowd, PMSfx::ID_bounce1}) {
        const Frames frames = play(id);
        // Adds the peaks as if all three fell on the same frame, the worst case for the mix.
        sum += peak(frames) * output.last().volume();
    }
    EXPECT_LT(sum, 1);
}

TEST_F(PMSfxTest, SoundsPlayAtTheirBaseVolumesUntilTheTrackIsMuted) {
    Audio::sfx->playShortAudioID(PMSfx::ID_goal);
    Audio::sfx->playShortAudioID(PMSfx::ID_crowd);
    Audio::sfx->playShortAudioID(PMSfx::ID_bounce2, 0.5);
    Audio::sfx->setVolume(0);
    Audio::sfx->playShortAudioID(PMSfx::ID_kick);

    using testing::FieldsAre;
    // The bounce asked for at 0.5 arrives at 0.2, which fits a base volume of 0.4. The kick after
    // muting still reaches the output, at volume 0.
    EXPECT_THAT(output.sfx(), ElementsAre(FieldsAre(5, 0.8), FieldsAre(4, 0.2), FieldsAre(1, 0.2), FieldsAre(19, 0)));
}

} // namespace
} // namespace pm
