/*
 * Plays a sound on an AudioChannel and checks what reaches a recording output. Time passes in two
 * separate ways: the manual clock moves the playback itself, while a fade moves by the seconds
 * handed to fadeUpdate. A play from a non-zero start is recorded as two playbacks, a first pass
 * without loops and then a looping one from the reset point, so the tests read both the latest
 * playback and the number of them.
 */
#include "framework/audio/AudioChannel.hpp"

#include "support/ManualClock.hpp"
#include "support/RecordingSoundOutput.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

// A named list rather than a temporary, so that both branches of the conditional in the fade loop
// are lvalues and no vector is copied.
const std::vector<double> NO_VOLUMES;

class AudioChannelTest : public testing::Test {
protected:
    test::ManualClock clock;
    test::RecordingSoundOutput output;
    sound::SoundPtr tune = test::silentSound(1000);
    AudioChannel channel;
};

TEST_F(AudioChannelTest, FirstPassIsFollowedByLoopsFromTheResetPointAtTheVolumeOfTheMoment) {
    channel.play(tune, 1, 3, 500, 200);
    EXPECT_EQ(output.last().startMs(), 500);
    EXPECT_EQ(output.last().passage.loops, 0);

    channel.setVolume(0.3);
    clock.advance(600);
    EXPECT_FALSE(channel.inFirstPlay);
    EXPECT_EQ(output.last().startMs(), 200);
    EXPECT_EQ(output.last().passage.loops, 3);
    EXPECT_EQ(output.last().volume(), 0.3);
    // The first pass has 1000 - 500 = 500 ms to run, so 600 ms end 100 ms into the loop: 200 + 100
    // = 300.
    EXPECT_EQ(channel.position(), 300);

    clock.advance(10'000);
    EXPECT_EQ(output.played.size(), 2U);
}

TEST_F(AudioChannelTest, StartAtZeroIgnoresTheResetPointAndTheEndOfAnEarlierFirstPass) {
    channel.play(tune, 1, 1, 900, 200);
    // The first play would reach its end after 100 ms. If that end still counted after this second
    // play, a third playback would show up below.
    channel.play(tune, 1, 1, 0, 200);
    EXPECT_EQ(output.last().passage.loops, 1);
    clock.advance(10'000);
    EXPECT_EQ(output.played.size(), 2U);
}

TEST_F(AudioChannelTest, FadesRunTheirTimeAndAWrittenVolumeTurnsThem) {
    struct Case {
        const char* name;
        double from, to, time;
        std::vector<std::vector<double>> writtenBeforeStep; ///< The volumes written before each step of 0.25 s.
        std::vector<double> volumes;
    };
    // A write on the target's side of the volume turns the fade, which still stops at its target; one on the other
    // side becomes the target.
    const std::vector<Case> cases = {
        {"rising", 0.2, 0.8, 1, {}, {0.35, 0.5, 0.65, 0.8}},
        {"last step too long", 0.2, 0.8, 0.3, {}, {0.7, 0.8}},
        {"never below silence", 0.6, -1, 0.5, {}, {0, 0}},
        {"no time", 0.2, 0.8, 0, {}, {}},
        {"rising, turned lower", 0.2, 0.8, 1, {{0.6}}, {0.3, 0.4, 0.5, 0.6}},
        {"rising, turned past the target", 0.2, 0.8, 1, {{1.4}}, {0.5, 0.8, 0.8, 0.8}},
        {"rising, turned down", 0.5, 0.8, 1, {{0.1}}, {0.4, 0.3, 0.2, 0.1}},
        {"rising, held, turned down", 0.5, 0.8, 1, {{0.5, 0.1}}, {0.4, 0.3, 0.2, 0.1}},
        {"rising, turned down and back up", 0.2, 0.8, 1, {{0.1, 0.8}}, {0.35, 0.5, 0.65, 0.8}},
        {"rising, turned down, later up", 0.2, 0.8, 1, {{0}, {}, {1}}, {0.15, 0.1, 0.55, 1}},
        {"rising, at its target, turned down", 0.2, 0.8, 1, {{1.4}, {}, {0.4}}, {0.5, 0.8, 0.6, 0.4}},
        {"rising, at its target, turned further up", 0.2, 0.8, 1, {{1.4}, {}, {1}}, {0.5, 0.8, 0.8, 0.8}},
        {"falling, turned lower", 0.8, 0.2, 1, {{0.6}}, {0.75, 0.7, 0.65, 0.6}},
        {"falling, turned past the target", 0.8, 0.4, 1, {{0}}, {0.6, 0.4, 0.4, 0.4}},
        {"falling, turned up", 0.8, 0.4, 1, {{1}}, {0.85, 0.9, 0.95, 1}},
        {"falling, turned up and back down", 0.8, 0.4, 1, {{1, 0.4}}, {0.7, 0.6, 0.5, 0.4}},
        {"falling, turned up, later down", 0.8, 0.4, 1, {{1}, {}, {0.5}}, {0.85, 0.9, 0.7, 0.5}},
        {"falling, at its target, turned up", 0.8, 0.4, 1, {{0}, {}, {0.8}}, {0.6, 0.4, 0.6, 0.8}},
    };
    // A written volume is reached in the time that is left. In "rising, turned down, later up" the
    // write of 0 gives (0 - 0.2) / 1 s, or -0.05 a step: 0.15, 0.1. The write of 1 then has 0.5 s
    // left, which gives 0.45 a step: 0.55, 1.
    for (const Case& c : cases) {
        channel.play(tune, c.from, 0);
        channel.fadeToVolume(c.to, c.time);
        std::vector<double> volumes;
        for (std::size_t step = 0;; ++step) {
            for (const double volume : step < c.writtenBeforeStep.size() ? c.writtenBeforeStep[step] : NO_VOLUMES) {
                channel.setVolume(volume);
            }
            if (step == 0) {
                // Writes made while a fade is under way bend its course but are not heard before
                // the next step.
                EXPECT_EQ(output.last().volume(), c.from) << c.name;
            }
            // The step that reaches the end still returns true and the one after it false, so a
            // fade of 1 s yields four volumes and one of no time yields none.
            if (!channel.fadeUpdate(0.25)) {
                break;
            }
            volumes.push_back(output.last().volume());
        }
        EXPECT_THAT(volumes, testing::Pointwise(testing::DoubleNear(1e-9), c.volumes)) << c.name;
    }
}

TEST_F(AudioChannelTest, LevelMultipliesWhatIsHeardAndLeavesTheFadeAlone) {
    channel.setLevel(0.5);
    channel.play(tune, 0.2, 0, 500, 200);
    EXPECT_EQ(output.last().volume(), 0.1);
    channel.fadeToVolume(0.8, 1);
    channel.fadeUpdate(0.25);
    channel.setLevel(0);
    EXPECT_EQ(output.last().volume(), 0);
    channel.fadeUpdate(0.25);
    // The second step ran at level 0 and still took the fade from 0.35 to 0.5, which is what full
    // level brings back.
    channel.setLevel(1);
    EXPECT_DOUBLE_EQ(output.last().volume(), 0.5);

    // The hand-over keeps the level, and the loop after the first pass starts at what is heard.
    AudioChannel taker;
    channel.setLevel(0.5);
    taker.transferSoundFrom(channel);
    EXPECT_DOUBLE_EQ(taker.volume(), 0.5);
    EXPECT_EQ(taker.level(), 0.5);
    clock.advance(500);
    EXPECT_DOUBLE_EQ(output.last().volume(), 0.25);
    EXPECT_EQ(output.last().startMs(), 200);
}

TEST_F(AudioChannelTest, WithoutAPlaybackVolumesAreDroppedAndFadesDoNotRun) {
    output.refusesToPlay = true;
    channel.play(tune, 0.4, 0, 500);
    channel.setVolume(0.9);
    channel.fadeToVolume(1, 1);
    EXPECT_FALSE(channel.fadeUpdate(0.5));
    EXPECT_EQ(channel.volume(), 0.4);
    EXPECT_EQ(channel.position(), 0);
}

TEST_F(AudioChannelTest, FirstPassThatIsHandedOverLoopsOnTheChannelThatTookIt) {
    AudioChannel giver;
    giver.play(tune, 0.8, 3, 500, 200);
    channel.transferSoundFrom(giver);
    channel.fadeToVolume(0, 1);
    channel.fadeUpdate(0.5);

    clock.advance(500);
    ASSERT_EQ(output.played.size(), 2U);
    // The giver started the first pass, but the loop belongs to the taker and starts at the faded
    // volume: 0.8 halfway to 0 is 0.4.
    EXPECT_EQ(channel.channel(), output.played[1]);
    EXPECT_EQ(output.last().startMs(), 200);
    EXPECT_EQ(output.last().passage.loops, 3);
    EXPECT_EQ(output.last().volume(), 0.4);
}

} // namespace
} // namespace pm
