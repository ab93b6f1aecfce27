/*
 * Plays generated samples through the real mixer and SDL's disk driver, and compares the file it
 * writes with the frames expected. The mixer works on its own thread, while its notices reach the
 * test as the manual clock advances, so the helpers keep turning the clock until a condition
 * holds. Reading the result with heard closes the device, so it has to come last in a test.
 */
#include "platform/sound/Sound.hpp"

#include "platform/sound/Output.hpp"
#include "platform/storage/File.hpp"
#include "support/ManualClock.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace pm::sound {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

constexpr std::size_t FRAMES_IN_10_MS = 441;

/// 30 ms in which no frame is silent or like another.
Samples ramp() {
    Samples frames;
    for (int i = 1; i <= 3 * static_cast<int>(FRAMES_IN_10_MS); ++i) {
        // The largest values are 8 * 1323 = 10,584 and -16 * 1323 = -21,168, which fit in 16 bits.
        // Being multiples of 8 and 16, they can be divided by 8 and 2 in the volume test without
        // rounding.
        frames.push_back({static_cast<std::int16_t>(8 * i), static_cast<std::int16_t>(-16 * i)});
    }
    return frames;
}

Bytes rawBytes(const Samples& frames) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(frames.data());
    return {first, first + frames.size() * sizeof(Frame)};
}

Bytes wavFile(const Samples& frames) {
    const Bytes data = rawBytes(frames);
    Bytes file;
    const auto text = [&](std::string_view letters) { file.insert(file.end(), letters.begin(), letters.end()); };
    const auto words = [&](std::initializer_list<std::size_t> values) {
        for (const std::size_t value : values) {
            for (const int shift : {0, 8, 16, 24}) {
                file.push_back(static_cast<std::uint8_t>(value >> shift));
            }
        }
    };
    text("RIFF");
    // The RIFF size counts what follows it: 36 more bytes of header, and the data.
    words({36 + data.size()});
    text("WAVEfmt ");
    // Two of these words pack a pair of 16-bit fields, the first in the low half: format 1 with 2
    // channels, and the bytes in a frame with 16 bits per sample.
    words({16, 1 | 2 << 16, SAMPLE_RATE, SAMPLE_RATE * sizeof(Frame), sizeof(Frame) | 16 << 16});
    text("data");
    words({data.size()});
    text(asText(data));
    return file;
}

/// The real mixer, on a driver that writes what it is given to a file.
class SoundOnDisk : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() / "output.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        output = Output::openDevice();
        ASSERT_TRUE(output);
    }

    /// The mixer has a thread of its own, which the clock does not drive.
    void runUntil(const std::function<bool()>& isDone) {
        while (!isDone()) {
            std::this_thread::yield();
            clock.advance(10);
        }
    }

    void runToEnd(const PlaybackPtr& playback) {
        ASSERT_TRUE(playback);
        bool hasEnded = false;
        const Connection ended = playback->ended.add([&] { hasEnded = true; });
        runUntil([&] { return hasEnded; });
    }

    /// Closes the device, and gives all that it has put out but silence.
    Samples heard() {
        // The device is closed before the file is read, so that nothing more is written to it. The
        // driver also writes silence while nothing plays, which is why such frames are erased
        // below and why ramp contains none.
        output.reset();
        const Bytes bytes = file::read(folder.path() / "output.raw");
        Samples frames(bytes.size() / sizeof(Frame));
        std::copy_n(bytes.begin(), frames.size() * sizeof(Frame), reinterpret_cast<std::uint8_t*>(frames.data()));
        std::erase(frames, Frame{});
        return frames;
    }

    test::TempFolder folder;
    test::ManualClock clock;
    std::unique_ptr<Output> output;
    SoundPtr sound = Sound::fromRawSamples(rawBytes(ramp()));
};

TEST_F(SoundOnDisk, RawSamplesAndAFilesBytesComeOutAsTheyWentIn) {
    Bytes ragged = rawBytes(ramp());
    // Three bytes are less than a frame of four, and have to be dropped.
    ragged.insert(ragged.end(), {1, 2, 3});

    Samples expected;
    for (const SoundPtr& source : {Sound::fromRawSamples(ragged), Sound::fromCompressed(wavFile(ramp()))}) {
        runToEnd(source->play());
        std::ranges::copy(ramp(), std::back_inserter(expected));
    }
    EXPECT_EQ(heard(), expected);
}

TEST_F(SoundOnDisk, LoopsRepeatFromTheOffsetAtTheVolumeAndPan) {
    // Two repeats after the first pass make three, each starting at 10 ms. Volume 0.5 with pan
    // 0.75 leaves 0.5 * 0.25 = 1/8 on the left and 0.5 * 1 = 1/2 on the right.
    const PlaybackPtr playback = sound->play(10, 2, {.volume = 0.5, .pan = 0.75});
    runToEnd(playback);
    EXPECT_DOUBLE_EQ(playback->position(), 30);

    const Samples frames = ramp();
    Samples expected;
    for (int pass = 0; pass < 3; ++pass) {
        for (const Frame frame : std::span(frames).subspan(FRAMES_IN_10_MS)) {
            expected.push_back({static_cast<std::int16_t>(frame.left / 8), static_cast<std::int16_t>(frame.right / 2)});
        }
    }
    EXPECT_EQ(heard(), expected);
}

TEST_F(SoundOnDisk, PeaksFollowTheVolumeAndAStoppedPlaybackNeverEnds) {
    // 16384 is half of full scale. At volume 3 the left side would reach 1.5 and is held at 1,
    // while the right side gives 3 * 0.25 = 0.75.
    const auto steady = Sound::fromRawSamples(rawBytes(Samples(3 * FRAMES_IN_10_MS, {16384, -8192})));
    const PlaybackPtr playback = steady->play(20, std::numeric_limits<int>::max());
    const Connection ended = playback->ended.add([] { ADD_FAILURE(); });
    runUntil([&] { return playback->peaks().left > 0; });
    EXPECT_NEAR(playback->peaks().left, 0.5, 0.001);

    playback->setTransform({.volume = 3});
    runUntil([&] { return playback->peaks().left > 0.6; });
    EXPECT_DOUBLE_EQ(playback->peaks().left, 1) << "clipped, not wrapped around";
    EXPECT_NEAR(playback->peaks().right, 0.75, 0.001);

    playback->stop();
    const double position = playback->position();
    // A repeat goes back to the offset and not to the start, so the position stays between 20 and
    // the end at 30.
    EXPECT_TRUE(position >= 20 && position < 30) << position;

    // The next sound takes the same channel, and the old handle must have no hold on it.
    const PlaybackPtr next = sound->play();
    playback->stop();
    runToEnd(next);
    EXPECT_DOUBLE_EQ(next->position(), 30);
    EXPECT_EQ(playback->position(), position);
    EXPECT_EQ(playback->peaks().left, 0);
}

TEST_F(SoundOnDisk, EndNoticeComesOnceOnTheMainThreadAndMayStartTheNextSound) {
    std::vector<std::thread::id> notices;
    PlaybackPtr next;
    // The handle of this playback is gone at the end of the statement; the connection alone is
    // enough for the notice to arrive.
    const Connection ended = sound->play()->ended.add([&] {
        notices.push_back(std::this_thread::get_id());
        next = sound->play();
    });
    runUntil([&] { return next != nullptr; });
    runToEnd(next);

    EXPECT_THAT(notices, ElementsAre(std::this_thread::get_id()));
    EXPECT_EQ(heard().size(), 2 * ramp().size());
}

TEST_F(SoundOnDisk, WhatIsNoSoundDoesNotPlayAndAnOffsetPastTheEndEndsAtOnce) {
    EXPECT_FALSE(Sound::fromCompressed({})->play());
    EXPECT_FALSE(Sound::fromCompressed(asBytes("This is a text, and not a sound of any kind."))->play());
    // Thirty bytes end inside the 44-byte header, and the three bytes of the next case do not fill
    // one frame.
    EXPECT_FALSE(Sound::fromCompressed(ByteSpan(wavFile(ramp())).first(30))->play());
    EXPECT_FALSE(Sound::fromRawSamples(asBytes("odd"))->play());

    runToEnd(sound->play(1e30, 5));
    EXPECT_TRUE(heard().empty());
}

TEST_F(SoundOnDisk, PlaysAreDeclinedWhileEveryVoiceIsBusyAndHandlesOutliveTheOutput) {
    std::vector<PlaybackPtr> playbacks;
    // The repeats go on practically for ever, so no voice comes free by itself. The loop ends when
    // play returns null, which the count below puts at the 33rd call.
    while (const PlaybackPtr playback = sound->play(0, std::numeric_limits<int>::max())) {
        playbacks.push_back(playback);
    }
    ASSERT_EQ(playbacks.size(), 32U);
    playbacks[7]->stop();
    EXPECT_TRUE(sound->play());

    output.reset();
    playbacks[0]->setTransform({});
    playbacks[0]->stop();
    clock.advance(100);
    EXPECT_FALSE(sound->play());
}

TEST(Sound, WithoutADeviceNothingPlaysAndOneLineSaysSo) {
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1); // A system whose ALSA knows of no card.
    // The first name matches no driver, while the second is a driver that finds no card. The
    // pattern has to match the whole of the output, so a second line would fail the test.
    for (const char* driver : {"none such", "alsa"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Output::openDevice()) << driver;
        EXPECT_FALSE(Sound::fromRawSamples(rawBytes(ramp()))->play()) << driver;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), MatchesRegex("Running without sound: [^\n]+\n")) << driver;
    }
}

} // namespace
} // namespace pm::sound
