#include "app/PMConfig.hpp"
#include "platform/storage/DeviceStore.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TempFolder.hpp"
#include "support/game/GameTest.hpp"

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

using GameScreenSave = test::GameTest;

ByteArray savedRecord() {
    return *DeviceStore("saveData").get("saveSlots").asArray().items.at(0).asBytes();
}

TEST_F(GameScreenSave, FirstRunWritesAWholeRecordWithFreshModes) {
    startAtTitle();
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
    EXPECT_THAT(host.sounds().sfx(), Each(Field(&test::PlayedSfx::volume, 0)));

    tap(MUTE_CORNER);
    EXPECT_EQ(hud().flAnPlayer.getCurrentFrame("mute"), 1);
    EXPECT_DOUBLE_EQ(host.sounds().sfx().back().volume, 0.4);
    EXPECT_EQ(host.diagnostics().back(), "sfx volume: 1");
}

TEST_F(GameScreenSave, MutingAloneIsSavedAtOnce) {
    inAnEarlierRun([this] {
        startAtTitle();
        tap(MUTE_CORNER);
        EXPECT_TRUE(isShown("tapToPlay")) << "the mute corner is not the first touch";
    });
    startAtTitle();
    EXPECT_TRUE(HUD::isMuted());
}

TEST_F(GameScreenSave, GarbledRecordStartsWithTheDefaults) {
    DeviceStore store("saveData");
    store.set("saveSlots", amf::Array{{std::make_shared<ByteArray>(ByteArray{{0x0A, 0x13, 0x35, 'c', 'o'}})}});
    store.flush();
    start();
    EXPECT_EQ(hud().bestScore(), 0);
    EXPECT_THAT(PMConfig::ADMODE, AllOf(Ge(1), Le(3)));
}

TEST_F(GameScreenSave, UnwritableFolderIsReportedOnceAndTheGameGoesOn) {
    const test::TempFolder folder;
    folder.write("file", "");
    const fs::path userData = folder.path() / "file" / "below";
    Folders::setUserData(userData);
    start();
    tap(MUTE_CORNER);
    scoreGoal();
    EXPECT_THAT(host.diagnostics(), Contains(HasSubstr("[DeviceStore.")).Times(1));
    EXPECT_THAT(host.diagnostics(), Contains(AllOf(HasSubstr(userData.string()), HasSubstr("Not a directory"))));
}

} // namespace
} // namespace pm
