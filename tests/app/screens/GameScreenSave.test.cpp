/*
 * Checks what is kept between runs in slot 0 of the saveData store: the best score, the mute
 * choice and the modes. Earlier runs are either played inside inAnEarlierRun() or imitated by
 * writing the store by hand before the game reads it. The later tests let another game hold the
 * data folder: while it runs this game writes nothing there, and once it has ended the next save
 * first takes in what the other left. Damaged records must be copied aside before they are
 * replaced, so the order of writing, ending the other game and tapping matters.
 */
#include "app/PMConfig.hpp"
#include "app/game/SaveRecord.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/utils/CryptInt.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/storage/DeviceStore.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "support/AnotherGame.hpp"
#include "support/TempFolder.hpp"
#include "support/game/GameTest.hpp"

#include <algorithm>

namespace pm {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Field;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

namespace fs = std::filesystem;

// A record cut to this length still holds the whole best score but nothing after it.
constexpr std::size_t ITEM_BYTES = 37;

using GameScreenSave = test::GameTest;

// Reads slot 0 through a DeviceStore of its own, not through the running game.
ByteArray savedRecord() {
    return *DeviceStore("saveData").get("saveSlots").asArray().items.at(0).asBytes();
}

TEST_F(GameScreenSave, FirstRunWritesAWholeRecordWithFreshModes) {
    startAtTitle();
    // The modes are drawn for each new record, so only their ranges can be checked.
    EXPECT_THAT(PMConfig::ADMODE, AllOf(Ge(1), Le(3)));
    EXPECT_THAT(PMConfig::RATEMODE, AllOf(Ge(3), Le(5)));
    EXPECT_EQ(savedRecord().bytes.size(), 112U);
}

TEST_F(GameScreenSave, BestScoreAndMuteOutlastTheRun) {
    inAnEarlierRun([this] {
        start();
        tap(MUTE_CORNER);
        scoreGoal();
        waitForNextLevel();
        loseGame();
    });
    start();
    EXPECT_EQ(hud().bestScore(), 1);
    EXPECT_EQ(hud().flAnPlayer.getCurrentFrame("mute"), 2);
    // The mute choice is restored without a tap, so effects played in this run have volume 0.
    // Unmuting then lets the button's own sound through at 0.4.
    EXPECT_THAT(host.sounds().sfx(), Each(Field(&test::PlayedSfx::volume, 0)));

    tap(MUTE_CORNER);
    EXPECT_EQ(hud().flAnPlayer.getCurrentFrame("mute"), 1);
    EXPECT_DOUBLE_EQ(host.sounds().sfx().back().volume, 0.4);
    EXPECT_EQ(host.diagnostics().back(), "sfx volume: 1");
}

TEST_F(GameScreenSave, MutingAloneIsSavedAtOnce) {
    inAnEarlierRun([this] {
        startAtTitle();
        // Nothing but the mute button is touched, so no goal or game end could have caused the
        // save.
        tap(MUTE_CORNER);
        EXPECT_TRUE(isShown("tapToPlay")) << "the mute corner is not the first touch";
    });
    startAtTitle();
    EXPECT_TRUE(HUD::isMuted());
}

TEST_F(GameScreenSave, WithoutAnEffectsTrackTheMuteChoiceOfAnEarlierRunIsKept) {
    inAnEarlierRun([this] {
        startAtTitle();
        tap(MUTE_CORNER);
    });
    launch();
    runUntil([] { return Audio::sfx != nullptr; });
    // Takes the track away after it was made and before the screen exists. The tap below cannot
    // change the choice then, but it does write the record, which must still say muted.
    Audio::sfx.reset();
    runUntil([this] { return findScreen() != nullptr; });
    host.advance(250);
    tap(MUTE_CORNER); // writes the record again

    SaveRecord record;
    ByteArray saved = savedRecord();
    EXPECT_EQ(record.read(saved), std::nullopt);
    EXPECT_TRUE(record.isMuted);
}

TEST_F(GameScreenSave, GarbledRecordStartsWithTheDefaults) {
    DeviceStore store("saveData");
    // Not a whole record. The game has to start with a best score of 0 and modes within their
    // usual ranges.
    store.set("saveSlots", amf::Array{{std::make_shared<ByteArray>(ByteArray{{0x0A, 0x13, 0x35, 'c', 'o'}})}});
    store.flush();
    start();
    EXPECT_EQ(hud().bestScore(), 0);
    EXPECT_THAT(PMConfig::ADMODE, AllOf(Ge(1), Le(3)));
}

TEST_F(GameScreenSave, AMisspeltBestScoreIsSetAsideBeforeItIsWrittenOver) {
    inAnEarlierRun([this] {
        start();
        scoreGoal();
        waitForNextLevel();
        loseGame();
    });
    const fs::path store = Folders::userData() / "saveData.store";
    Bytes damaged = file::read(store);
    const auto alias = std::ranges::search(damaged, asBytes("CryptInt"));
    ASSERT_FALSE(alias.empty());
    // Changes one byte in place, so the lengths in the file still fit and only the name of the
    // best score's class is wrong.
    alias.front() = 'K';
    file::write(store, damaged);

    start();
    EXPECT_EQ(hud().bestScore(), 0);
    // The copy holds the damaged file byte for byte, while the store itself already has a new
    // whole record of 112 bytes.
    EXPECT_EQ(file::read(store.string() + ".damaged1"), damaged);
    EXPECT_THAT(host.diagnostics(), Contains(AllOf(HasSubstr(store.string() + ".damaged1"), HasSubstr("best score"))));
    EXPECT_EQ(savedRecord().bytes.size(), 112U);
}

TEST_F(GameScreenSave, ARecordCutAfterAWholeItemIsNotSetAside) {
    // The best score is stored under the alias CryptInt, so the class is registered before the
    // record is written. No game has run yet in this test to do it.
    CryptInt::registerClass();
    Bytes cut = SaveRecord{.bestScore = 12}.write()->bytes;
    cut.resize(ITEM_BYTES);
    DeviceStore store("saveData");
    store.set("saveSlots", amf::Array{{blockOf(cut)}});
    store.flush();

    start();
    EXPECT_EQ(hud().bestScore(), 12);
    // A record that simply ends after a whole item counts as short, not as damaged: its best score
    // of 12 is used and no copy is made.
    EXPECT_FALSE(exists(Folders::userData() / "saveData.store.damaged1"));
}

TEST_F(GameScreenSave, OnceAnotherGameHasEndedTheBetterOfBothBestScoresIsSaved) {
    struct Case {
        int theirs;
        int saved;
    };
    // This run scores one goal.
    for (const auto& [theirs, saved] : {Case{3, 3}, Case{0, 1}}) {
        inAnEarlierRun([&, theirs = theirs, saved = saved] {
            const test::TempFolder userData;
            Folders::setUserData(userData.path());
            // The other game must hold the folder before start(), so that this run finds it taken
            // and keeps its best score in memory only.
            test::AnotherGame other;
            start();
            scoreGoal();
            waitForNextLevel();
            loseGame();
            // What the other game saved while this one could not.
            CryptInt::registerClass();
            const amf::Value slots = amf::Array{{SaveRecord{.bestScore = theirs}.write()}};
            // Written straight to the file, past the running game, which still knows nothing of
            // this record when the other game ends.
            file::write(Folders::userData() / "saveData.store", amf::encode(amf::Dictionary{{{"saveSlots", slots}}}));
            other.end();
            playAgain();
            // The tap causes the save in which both best scores are compared. It also turns the
            // mute on, which shows that this run's own choice is kept.
            tap(MUTE_CORNER);

            SaveRecord record;
            ByteArray stored = savedRecord();
            EXPECT_EQ(record.read(stored), std::nullopt) << theirs;
            EXPECT_EQ(record.bestScore, saved) << theirs;
            EXPECT_TRUE(record.isMuted) << theirs;
            EXPECT_EQ(hud().bestScore(), saved) << theirs;
        });
    }
}

/// A store that holds this record in slot 0.
Bytes storeOf(const SaveRecord& record) {
    CryptInt::registerClass();
    return amf::encode(amf::Dictionary{{{"saveSlots", amf::Array{{record.write()}}}}});
}

TEST_F(GameScreenSave, AFolderTakenAwayUnderTheGameIsNotWrittenFromItsMemoryUntilItTakesOver) {
    for (const bool isRenamed : {false, true}) {
        inAnEarlierRun([&] {
            const test::TempFolder scratch;
            const fs::path userData = scratch.path() / "data";
            Folders::setUserData(userData);
            start();
            // Kept to show later that the moved folder was not written to after it had lost its
            // place.
            const Bytes before = file::read(userData / "saveData.store");
            if (isRenamed) {
                fs::rename(userData, scratch.path() / "moved");
            } else {
                fs::remove_all(userData);
            }
            // Another game starts on the folder anew, and wins a best score of 3.
            test::AnotherGame other;
            file::write(userData / "saveData.store", storeOf(SaveRecord{.bestScore = 3}));
            const Bytes theirs = file::read(userData / "saveData.store");

            // The save is refused because the folder now belongs to the other game. Its file must
            // stay as it is, although this game still has its own record in memory.
            tap(MUTE_CORNER);
            EXPECT_EQ(file::read(userData / "saveData.store"), theirs) << isRenamed;
            EXPECT_THAT(host.diagnostics(), Contains(HasSubstr("Another game is running"))) << isRenamed;
            if (isRenamed) {
                EXPECT_EQ(file::read(scratch.path() / "moved" / "saveData.store"), before);
            }

            other.end();
            // With the refused one these make three taps, so the game ends up muted. The best
            // score of 3 comes from the other game's file, as this run has scored nothing.
            tap(MUTE_CORNER);
            tap(MUTE_CORNER);
            SaveRecord record;
            ByteArray stored = savedRecord();
            EXPECT_EQ(record.read(stored), std::nullopt) << isRenamed;
            EXPECT_EQ(record.bestScore, 3) << isRenamed;
            EXPECT_TRUE(record.isMuted) << isRenamed;
            EXPECT_EQ(hud().bestScore(), 3) << isRenamed;
        });
    }
}

TEST_F(GameScreenSave, ARecordFoundDamagedAtATakeoverIsSetAsideBeforeItIsWrittenOver) {
    test::AnotherGame other;
    start();
    // What the other game saved: a record whose best score has its alias misspelt.
    const fs::path store = Folders::userData() / "saveData.store";
    // The damage appears only after this game has started, so it is met when the folder is taken
    // over and not on the first read.
    Bytes damaged = storeOf(SaveRecord{.bestScore = 5});
    const auto alias = std::ranges::search(damaged, asBytes("CryptInt"));
    ASSERT_FALSE(alias.empty());
    alias.front() = 'K';
    file::write(store, damaged);
    other.end();

    // This tap is the first save after the other game ended. It must copy the damaged file aside
    // and then write a readable record with the new mute choice.
    tap(MUTE_CORNER);
    EXPECT_EQ(file::read(store.string() + ".damaged1"), damaged);
    EXPECT_THAT(host.diagnostics(), Contains(AllOf(HasSubstr(store.string() + ".damaged1"), HasSubstr("best score"))));
    SaveRecord record;
    ByteArray stored = savedRecord();
    EXPECT_EQ(record.read(stored), std::nullopt);
    EXPECT_TRUE(record.isMuted);
}

TEST_F(GameScreenSave, UnwritableFolderIsReportedOnceAndTheGameGoesOn) {
    const test::TempFolder folder;
    folder.write("file", "");
    // A folder cannot be made below a regular file, so every attempt to save fails with the same
    // cause.
    const fs::path userData = folder.path() / "file" / "below";
    Folders::setUserData(userData);
    start();
    tap(MUTE_CORNER);
    scoreGoal();
    // The start and the mute tap both try to save, yet the store may complain only once. Play goes
    // on regardless.
    EXPECT_THAT(host.diagnostics(), Contains(HasSubstr("[DeviceStore.")).Times(1));
    EXPECT_THAT(host.diagnostics(), Contains(AllOf(HasSubstr(userData.string()), HasSubstr("Not a directory"))));
}

} // namespace
} // namespace pm
