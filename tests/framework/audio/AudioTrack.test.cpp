/*
 * Puts an AudioTrack in place as Audio::sfx, backed by a small sound list and a temporary asset
 * folder, and checks the playbacks it leaves on a recording output. It covers short sounds, lists
 * of them, numbered channels and the one long sound with its fades. The manual clock makes sounds
 * end and loop, whereas fades move only with Audio::update, so many fade tests never touch the
 * clock. What is heard is a product of volumes: the call's, the list entry's, the track's, the
 * modifier's and the master volume.
 */
#include "framework/audio/AudioTrack.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/sources/FileAssetSource.hpp"
#include "framework/audio/Audio.hpp"
#include "support/DiagnosticLog.hpp"
#include "support/ManualClock.hpp"
#include "support/RecordingSoundOutput.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr AudioID THEME = 0;
constexpr AudioID JINGLE = 5;
constexpr AudioID RAW_FILE = 6;
constexpr AudioID MISSING_FILE = 7;
// The one ID here that the list does not register. MISSING_FILE does have an entry, but no test
// creates its file.
constexpr AudioID NO_ENTRY = 8;
constexpr AudioID UNREADABLE_FILE = 9;

// The entry volumes differ from one another, so a product in a test shows which entry it used:
// THEME at 0.5 asked for at 0.5 is heard at 0.25, JINGLE at 0.2.
class Sounds : public AudioList {
public:
    Sounds() {
        _assetPath = "audio/";
        addAudioClass(THEME, test::silentSound(5000), 0.5);
        addAudioClass(JINGLE, test::silentSound(100), 0.4);
        addAudioFile(RAW_FILE, getWAVPath("voice"), 0.25);
        addAudioFile(MISSING_FILE, getMP3Path("missing"));
        addAudioFile(UNREADABLE_FILE, getMP3Path("folder"));
    }
};

class AudioTrackTest : public testing::Test {
protected:
    AudioTrackTest() {
        // 441 whole frames last 10 ms. The 3 bytes over do not make up another frame, and the test
        // of file entries expects them to be dropped.
        folder.write("audio/voice.wav", Bytes(441 * sizeof(sound::Frame) + 3));
        AssetManager::setAssetSource(std::make_unique<FileAssetSource>(folder.path().string() + "/", false));
    }

    test::TempFolder folder;
    test::ManualClock clock;
    test::RecordingSoundOutput output;
    // Audio::sfx owns the track and this is only a reference to it, so a test that replaced
    // Audio::sfx would leave it dangling. Member initialisers run before the constructor body, so
    // the list is built before the asset source is set.
    AudioTrack& track = *(Audio::sfx = std::make_unique<AudioTrack>(std::make_shared<Sounds>()));
    // Not in the list, so it has neither an ID nor an entry volume. Volumes heard from it show
    // whether those of an earlier sound are left over.
    AudioClass stranger = test::silentSound(1000);
    int callbacks = 0;
    std::function<void()> callback = [this] { ++callbacks; };
};

TEST_F(AudioTrackTest, ShortSoundKeepsTheProductOfAllVolumesThatItStartedWith) {
    track.setVolume(0.5);
    track.setVolumeMod(0.25);
    Audio::setMasterVolume(0.5);
    track.playShortAudioID(JINGLE, 0.5, 20, -1);
    // 0.5 for the track x 0.25 for the modifier x 0.5 for the call x 0.4 for the entry = 0.025.
    // The master volume is not part of this level but does reach the output, which gets half of
    // it.
    EXPECT_DOUBLE_EQ(track.currentShortAudioLevel(), 0.025);

    // The sound that is already running keeps its volume, while the reported level follows the
    // track down to 0.
    track.setVolume(0);
    EXPECT_DOUBLE_EQ(output.last().volume(), 0.0125);
    EXPECT_EQ(output.last().transform().pan, -1);
    EXPECT_EQ(output.last().startMs(), 20);
    EXPECT_EQ(track.currentShortAudioLevel(), 0);

    track.playShortAudioID(JINGLE);
    track.stopShortAudio();
    // The second stop must not reach back to the first sound, which has been running on its own
    // since the second one started.
    track.stopShortAudio();
    EXPECT_EQ(output.last().volume(), 0);
    EXPECT_FALSE(output.last().isPlaying());
    EXPECT_TRUE(output.played[0]->isPlaying());
}

TEST_F(AudioTrackTest, FileEntriesAreLoadedAsAssetsAndWhatIsMissingPlaysNothing) {
    EXPECT_FALSE(track.playShortAudioID(MISSING_FILE));
    EXPECT_FALSE(track.playShortAudioID(NO_ENTRY));
    EXPECT_FALSE(track.playShortAudioClass(nullptr));
    EXPECT_FALSE(track.playShortAudioFile(""));
    // A track that was given no sound list.
    EXPECT_FALSE(AudioTrack().playShortAudioID(THEME));
    track.playLongAudioID(MISSING_FILE);
    EXPECT_FALSE(track.isPlayingLongAudio());
    EXPECT_THAT(output.played, IsEmpty());

    track.playShortAudioID(RAW_FILE);
    EXPECT_EQ(output.last().passage.frames.size(), 441U);
    EXPECT_EQ(output.last().volume(), 0.25);
}

TEST_F(AudioTrackTest, SoundThatIsThereButCannotBeReadPlaysNothingAndIsNamedOnce) {
    // A folder under the file's name: the path exists, yet it cannot be read as a file. That is a
    // different case from a missing one, which the test above covers.
    std::filesystem::create_directories(folder.path() / "audio/folder.mp3");
    test::DiagnosticLog log;
    EXPECT_FALSE(track.playShortAudioID(UNREADABLE_FILE));
    EXPECT_FALSE(track.playShortAudioFile("audio/folder.mp3"));
    // The list ends at its unreadable first item, so the callback comes during this very call and
    // JINGLE is not played.
    track.playShortAudioList({UNREADABLE_FILE, JINGLE}, 1, callback);
    EXPECT_EQ(callbacks, 1);
    track.playLongAudioID(UNREADABLE_FILE);
    EXPECT_FALSE(track.isPlayingLongAudio());
    EXPECT_THAT(output.played, IsEmpty());

    const std::string path = (folder.path() / "audio/folder.mp3").string();
    // Four attempts by ID, by path, from a list and as the long sound share a single line in the
    // log.
    EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr(path), HasSubstr("cannot be read"))));
}

TEST_F(AudioTrackTest, ListPlaysItsItemsInTurnAndThenCallsBack) {
    // An item may be an ID, a sound or a path. The three last 100 + 1000 + 10 = 1110 ms, so the
    // advances below stop 1 ms before the end, at 1109, and then reach it.
    track.playShortAudioList({JINGLE, stranger, "audio/voice.wav"}, 0.5, callback);
    clock.advance(99);
    EXPECT_EQ(output.played.size(), 1U);
    clock.advance(1010);
    ASSERT_EQ(output.played.size(), 3U);
    EXPECT_EQ(output.played[0]->volume(), 0.2);
    EXPECT_EQ(output.played[2]->volume(), 0.5);
    EXPECT_EQ(callbacks, 0);
    clock.advance(1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(AudioTrackTest, ListEndsAtAnItemThatDoesNotPlayAndItsCallbackMayStartAnother) {
    track.playShortAudioList({}, 1, callback);
    EXPECT_EQ(callbacks, 1);

    // JINGLE ends at 100 ms, NO_ENTRY ends the list there and THEME is not reached. The callback
    // starts the second list at that moment, whose JINGLE ends at 200 ms and brings the second
    // callback.
    track.playShortAudioList({JINGLE, NO_ENTRY, THEME}, 1, [&] { track.playShortAudioList({JINGLE}, 1, callback); });
    clock.advance(200);
    EXPECT_THAT(output.sfxIDs(), ElementsAre(JINGLE, JINGLE));
    EXPECT_EQ(callbacks, 2);
}

TEST_F(AudioTrackTest, ListThatIsReplacedOrStoppedNeverCallsBack) {
    track.playShortAudioList({THEME, THEME}, 1, callback);
    track.playShortAudioList({JINGLE, JINGLE}, 1, callback);
    EXPECT_FALSE(output.played[0]->isPlaying());
    track.stopShortAudio();
    // Long enough for all four sounds to have played out, so a list that was still alive would
    // have shown itself.
    clock.advance(20'000);
    EXPECT_THAT(output.sfxIDs(), ElementsAre(THEME, JINGLE));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(AudioTrackTest, NumberedChannelsPlayEmbeddedSoundsAndRememberTheirEntry) {
    const auto channel = track.createAudioChannel();
    EXPECT_EQ(channel, 2U);
    track.playAudioChannelID(channel, RAW_FILE);
    track.playAudioChannelID(channel + 1, JINGLE);
    // Neither call plays: RAW_FILE is a file entry rather than an embedded sound, and channel + 1
    // has not been created.
    EXPECT_THAT(output.played, IsEmpty());

    track.playAudioChannelID(channel, JINGLE, 0.5);
    // A running channel does not take on a new track volume at once. It counts from the next
    // setAudioChannelVolume: 0.5 x 0.4 x 0.5 = 0.1.
    track.setVolume(0.5);
    EXPECT_EQ(output.last().volume(), 0.2);
    track.setAudioChannelVolume(channel, 0.5);
    EXPECT_EQ(output.last().volume(), 0.1);

    track.playAudioChannelClass(channel, stranger, 1, 4);
    track.setAudioChannelVolume(channel, 0.5);
    EXPECT_FALSE(output.played[0]->isPlaying());
    // 0.5 x 0.5 for the call and the track. Had the channel kept the entry of JINGLE, its 0.4
    // would have made this 0.1.
    EXPECT_EQ(output.last().volume(), 0.25);
    EXPECT_EQ(output.last().passage.loops, 4);

    track.destroyAudioChannel(channel);
    EXPECT_FALSE(output.last().isPlaying());
    // The number of a destroyed channel is not handed out again, so an old number cannot come to
    // mean a new channel.
    EXPECT_EQ(track.createAudioChannel(), 3U);
}

TEST_F(AudioTrackTest, NumberedChannelFadesWithTheHubWhateverTheLongSoundDoes) {
    const auto channel = track.createAudioChannel();
    track.playAudioChannelID(channel, JINGLE, 0);
    track.fadeAudioChannelToVolume(channel, 1, 1);
    // Stopping the long sound must not end the updates that the numbered channel's fade needs.
    // Halfway to 1, times the entry's 0.4, is 0.2.
    track.stopLongAudio();
    Audio::update(0.5);
    EXPECT_EQ(output.last().volume(), 0.2);
}

TEST_F(AudioTrackTest, LongSoundFollowsTheVolumesAndIsNotRestartedByItsOwnID) {
    track.playLongAudioID(THEME, {.volume = 0.5});
    // The ID is already playing, so this call changes nothing, not even the volume: 0.5 x 0.5
    // stays 0.25 where the default would give 0.5.
    track.playLongAudioID(THEME);
    ASSERT_EQ(output.played.size(), 1U);
    EXPECT_EQ(output.last().volume(), 0.25);
    Audio::setMasterVolume(0);
    EXPECT_EQ(output.last().volume(), 0);
    Audio::setMasterVolume(1);
    track.setVolumeMod(0.5);
    EXPECT_EQ(output.last().volume(), 0.125);

    track.playLongAudioID(JINGLE);
    EXPECT_FALSE(output.played[0]->isPlaying());
}

TEST_F(AudioTrackTest, ResumedSoundGoesOnWhereItWasAndThenLoopsFromTheResetPoint) {
    track.playLongAudioID(THEME, {.volume = 0.5, .loops = 2, .resetStartTime = 3000});
    // Started from 0, the sound loops over its whole length, so 6200 ms leave it at 6200 - 5000 =
    // 1200. The 700 ms spent paused do not count.
    clock.advance(6200);
    track.pauseLongAudio();
    track.playLongAudioID(THEME);
    EXPECT_FALSE(output.last().isPlaying());
    EXPECT_FALSE(track.isPlayingLongAudio());

    clock.advance(700);
    track.resumeLongAudio();
    EXPECT_EQ(track.getLongAudioPosition(), 1200U);
    EXPECT_EQ(output.last().volume(), 0.25);

    // The resumed playback starts at 1200 and so has a first pass of 5000 - 1200 = 3800 ms. Its
    // end starts the third playback, from the reset point, and resuming a sound that plays adds
    // none.
    clock.advance(3800);
    track.resumeLongAudio();
    EXPECT_EQ(output.played.size(), 3U);
    EXPECT_EQ(output.last().startMs(), 3000);
    EXPECT_EQ(output.last().passage.loops, LOOP_UNTIL_STOPPED);
}

TEST_F(AudioTrackTest, LongSoundFromAFileReplacesTheCurrentOneUnlessItIsMissing) {
    track.playLongAudioID(THEME);
    const test::RecordedPlayback& theme = output.last();
    track.playLongAudioFile("audio/missing.mp3");
    EXPECT_TRUE(theme.isPlaying());

    // The ID given along with a path lends its entry volume of 0.25 to the sound.
    track.playLongAudioFile("audio/voice.wav", {.volume = 0.5}, RAW_FILE);
    EXPECT_FALSE(theme.isPlaying());
    EXPECT_DOUBLE_EQ(output.last().volume(), 0.5 * 0.25);
}

TEST_F(AudioTrackTest, SoundWithoutAnIDDoesNotInheritTheIDOfTheOneBefore) {
    track.playLongAudioID(THEME);
    track.playLongAudioClass(stranger);
    // Setting the volume works out the level anew, which is where the 0.5 of THEME would come in
    // if its ID had stuck.
    track.setVolume(1);
    EXPECT_EQ(output.last().volume(), 1);

    track.pauseLongAudio();
    // A paused sound without an ID cannot be resumed, so no third playback appears.
    track.resumeLongAudio();
    EXPECT_EQ(output.played.size(), 2U);
    EXPECT_FALSE(track.isPlayingLongAudio());
}

TEST_F(AudioTrackTest, CrossFadeLeavesTheOldSoundRunningInSilenceUntilTheNextStop) {
    track.playLongAudioID(THEME);
    track.playLongAudioID(JINGLE, {.crossFadeTime = 1});
    const auto& before = *output.played[0];
    EXPECT_EQ(output.last().volume(), 0);

    Audio::update(0.5);
    EXPECT_EQ(before.volume(), 0.25);
    EXPECT_EQ(output.last().volume(), 0.2);
    Audio::update(0.5);
    // Two updates complete the fade. The third finds it finished and takes the track off the hub's
    // list, but the old sound stays alive at volume 0 until the stop below.
    Audio::update(0.5);
    EXPECT_EQ(before.volume(), 0);
    EXPECT_EQ(output.last().volume(), 0.4);
    EXPECT_TRUE(before.isPlaying());
    EXPECT_THAT(Audio::fadingTracksList(), IsEmpty());

    track.stopLongAudio();
    EXPECT_FALSE(before.isPlaying() || output.last().isPlaying());
}

TEST_F(AudioTrackTest, VideoCrossFadingInAcrossAFocusLossEndsAtItsVolume) {
    AudioTrack& video = *(Audio::video = std::make_unique<AudioTrack>());
    video.playLongAudioClass(stranger);
    video.playLongAudioClass(test::silentSound(1000), {.volume = 0.8, .crossFadeTime = 1});
    const auto& fadingIn = output.last();
    Audio::update(0.25);
    EXPECT_DOUBLE_EQ(fadingIn.volume(), 0.2);

    // The focus goes and comes back: the video track is neither stopped nor paused, only silenced.
    Audio::setMasterVolume(0);
    Audio::update(0.25);
    EXPECT_LT(fadingIn.volume(), 0.2);
    Audio::setMasterVolume(1);
    // One second in all, more than the 0.5 s that the fade has left, since the update made in
    // silence counted towards it.
    for (int frame = 0; frame < 4; ++frame) {
        Audio::update(0.25);
    }
    EXPECT_DOUBLE_EQ(fadingIn.volume(), 0.8);
    EXPECT_TRUE(fadingIn.isPlaying());

    // Also when it comes back before a frame has passed.
    video.playLongAudioClass(stranger, {.volume = 0.5, .crossFadeTime = 1});
    Audio::update(0.25);
    Audio::setMasterVolume(0);
    Audio::setMasterVolume(1);
    for (int frame = 0; frame < 4; ++frame) {
        Audio::update(0.25);
    }
    EXPECT_DOUBLE_EQ(output.last().volume(), 0.5);
}

TEST_F(AudioTrackTest, LongSoundFadesKeepTheirShapeWhateverTheLevelDoes) {
    enum class Call { MASTER, TRACK, MOD, FADE, FADE_OUT_AND_STOP };
    struct Write {
        Call call;
        double value = 0;
        double seconds = 0; ///< Of a fade.
    };
    struct Beat {
        std::vector<Write> writes;
        // With 0, the volume is read straight after the writes, which separates their own effect
        // from that of the fade.
        double step = 0.25; ///< The update that follows them, in seconds; 0 is none.
    };
    struct Case {
        const char* name;
        double from;
        std::vector<Beat> beats;
        std::vector<double> volumes; ///< Heard after each beat.
        bool playsOn;
    };
    // A focus loss and return reach a track that is neither stopped nor paused, such as `video`, as these two.
    const Write focusLost{Call::MASTER, 0};
    const Write focusBack{Call::MASTER, 1};
    const auto fade = [](double volume, double seconds) { return Write{Call::FADE, volume, seconds}; };
    const auto fadeOut = [](double seconds) { return Write{Call::FADE_OUT_AND_STOP, 0, seconds}; };
    const Beat step{};
    // The fade and the level are kept apart and multiplied. In "rising through a change of track
    // volume" the fade goes 0.35, 0.5, 0.65, 0.8. At half track volume the first three are heard
    // as 0.175, 0.25 and 0.325, and the return to 1 meets the fade at 0.8.
    const std::vector<Case> cases = {
        {"fade-out-and-stop across a focus loss and return",
         0.8,
         {{{fadeOut(1)}}, {{focusLost}, 0}, step, {{focusBack}, 0}, step, step, step},
         {0.6, 0, 0, 0.4, 0.2, 0, 0},
         false},
        {"fade-out-and-stop silenced on its way",
         0.8,
         {{{fadeOut(1)}}, {{focusLost}}, step, step, step},
         {0.6, 0, 0, 0, 0},
         false},
        {"ducked across a focus loss",
         1,
         {{{fade(0.3, 1)}}, {{focusLost}, 0}, step, step, {{focusBack}, 0}, step, step},
         {0.825, 0, 0, 0, 0.475, 0.3, 0.3},
         true},
        {"ducked, then a focus loss",
         1,
         {{{fade(0.3, 1)}, 1}, step, {{focusLost}, 0}, {{focusBack}, 0}},
         {0.3, 0.3, 0, 0.3},
         true},
        {"fade-out-and-stop given its own track volume again",
         0.8,
         {{{fadeOut(1)}}, {{{Call::TRACK, 1}}}, step, step, step},
         {0.6, 0.4, 0.2, 0, 0},
         false},
        {"rising through a change of track volume",
         0.2,
         {{{fade(0.8, 1)}}, {{{Call::TRACK, 0.5}}, 0}, step, step, {{{Call::TRACK, 1}}}, step},
         {0.35, 0.175, 0.25, 0.325, 0.8, 0.8},
         true},
        {"rising through a change of modifier",
         0.2,
         {{{fade(0.8, 1)}}, {{{Call::MOD, 0.5}}}, step, step, step},
         {0.35, 0.25, 0.325, 0.4, 0.4},
         true},
        {"falling through a change of master volume",
         0.8,
         {{{fade(0.4, 1)}}, {{{Call::MASTER, 0.5}}}, {{{Call::MASTER, 1}}}, step, step},
         {0.7, 0.3, 0.5, 0.4, 0.4},
         true},
        {"rising, by steps of a quarter",
         0.2,
         {{{fade(0.8, 1)}}, step, step, step, step},
         {0.35, 0.5, 0.65, 0.8, 0.8},
         true},
        {"last step longer than the time left", 0.2, {{{fade(0.8, 0.3)}}, step, step}, {0.7, 0.8, 0.8}, true},
        {"falling below silence", 0.6, {{{fade(-1, 0.5)}}, step, step}, {0, 0, 0}, true},
        {"fade of no time", 0.8, {{{fade(0.3, 0)}}, step}, {0.8, 0.8}, true},
        {"fade-out-and-stop of no time", 0.8, {{{fadeOut(0)}, 0}, step}, {0.8, 0.8}, false},
    };
    for (const Case& c : cases) {
        // A case may leave any of these three changed, and they outlive the sound, so they are put
        // back before the next one.
        Audio::setMasterVolume(1);
        track.setVolume(1);
        track.setVolumeMod(1);
        track.playLongAudioClass(test::silentSound(10'000), {.volume = c.from});
        // Taken before the beats, because the volume and state of the playback are still read
        // after a fade has stopped it.
        const test::RecordedPlayback& playback = output.last();
        std::vector<double> volumes;
        for (const Beat& beat : c.beats) {
            for (const Write& write : beat.writes) {
                switch (write.call) {
                case Call::MASTER:
                    Audio::setMasterVolume(write.value);
                    break;
                case Call::TRACK:
                    track.setVolume(write.value);
                    break;
                case Call::MOD:
                    track.setVolumeMod(write.value);
                    break;
                case Call::FADE:
                    track.fadeLongAudio(write.value, write.seconds);
                    break;
                case Call::FADE_OUT_AND_STOP:
                    track.fadeOutAndStopLongAudio(write.seconds);
                    break;
                }
            }
            if (beat.step > 0) {
                Audio::update(beat.step);
            }
            volumes.push_back(playback.volume());
        }
        EXPECT_THAT(volumes, testing::Pointwise(testing::DoubleNear(1e-9), c.volumes)) << c.name;
        EXPECT_EQ(playback.isPlaying(), c.playsOn) << c.name;
        track.stopLongAudio();
    }
}

TEST_F(AudioTrackTest, FocusLossSilencesBothSoundsOfACrossFadeAndItsReturnFindsThemWhereTheyWere) {
    track.playLongAudioClass(stranger);
    track.playLongAudioClass(test::silentSound(1000), {.volume = 0.8, .crossFadeTime = 1});
    const auto& fadingOut = *output.played[0];
    const auto& fadingIn = output.last();
    Audio::update(0.25);
    Audio::setMasterVolume(0);
    EXPECT_EQ(fadingOut.volume(), 0);
    EXPECT_EQ(fadingIn.volume(), 0);

    Audio::update(0.25);
    Audio::setMasterVolume(1);
    // Half of the second has gone by, part of it unheard: 1 has fallen to 0.5 and 0.8 x 0.5 = 0.4
    // has been reached.
    EXPECT_DOUBLE_EQ(fadingOut.volume(), 0.5);
    EXPECT_DOUBLE_EQ(fadingIn.volume(), 0.4);
}

TEST_F(AudioTrackTest, FadeOutStopsAtTheUpdateAfterItsTimeAndOtherTracksFadeOn) {
    auto other = std::make_unique<AudioTrack>();
    track.playLongAudioID(THEME);
    other->playLongAudioClass(stranger);
    // A fade of no time does nothing, and it must not get in the way of the fade-out that follows.
    track.fadeLongAudio(0.3, 0);
    track.fadeOutAndStopLongAudio(0.25);
    other->fadeLongAudio(0, 1);

    // This update brings the fade to its end, but the sound plays on in silence until the next one
    // stops it.
    Audio::update(0.25);
    EXPECT_TRUE(output.played[0]->isPlaying());
    Audio::update(0.25);
    EXPECT_FALSE(output.played[0]->isPlaying() || track.isPlayingLongAudio());
    EXPECT_EQ(output.played[1]->volume(), 0.5);
    EXPECT_THAT(Audio::fadingTracksList(), ElementsAre(other.get()));

    // Destroying a track in mid-fade has to take it off the hub's list, which holds plain
    // pointers, and stop its sound.
    other.reset();
    EXPECT_THAT(Audio::fadingTracksList(), IsEmpty());
    EXPECT_FALSE(output.played[1]->isPlaying());
}

TEST_F(AudioTrackTest, FadeOfAnEarlierSoundHasNoHoldOnTheNext) {
    track.playLongAudioID(THEME);
    track.fadeOutAndStopLongAudio(1);
    track.playLongAudioID(THEME);
    // These two updates would have completed the earlier fade-out and its stop.
    Audio::update(1);
    Audio::update(1);
    EXPECT_TRUE(output.last().isPlaying());
    EXPECT_EQ(output.last().volume(), 0.5);

    track.fadeLongAudio(1, 1);
    track.pauseLongAudio();
    track.resumeLongAudio();
    // After a pause and resume in mid-fade, the track volume must still reach the sound.
    track.setVolume(0);
    EXPECT_EQ(output.last().volume(), 0);
}

} // namespace
} // namespace pm
