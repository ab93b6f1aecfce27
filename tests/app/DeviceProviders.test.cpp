/*
 * Plays the game with the device's providers in place and checks what the player gets from them:
 * views, saved scores, an advert, a rate prompt and an analytics request. Apart from the first
 * test, each signs in through the fixture, drives the game by taps and keys, and then reads the
 * texts in view, the frames drawn, the stores or what a local server received.
 */
#include "app/DeviceProviders.hpp"

#include "app/PMConfig.hpp"
#include "app/game/SaveRecord.hpp"
#include "framework/apis/API.hpp"
#include "platform/extensions/Adverts.hpp"
#include "platform/extensions/RatePrompt.hpp"
#include "platform/host/Keys.hpp"
#include "platform/host/System.hpp"
#include "platform/storage/DeviceStore.hpp"
#include "support/AnotherGame.hpp"
#include "support/LoopbackServer.hpp"
#include "support/OpenView.hpp"
#include "support/game/GameTest.hpp"

namespace pm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr OptionalServices NO_SERVICES{.advertUnit = "", .storeID = "", .analyticsURL = ""};

struct DeviceProvidersTest : test::GameTest {
    void startSignedIn(const OptionalServices& services = NO_SERVICES) {
        // The providers are there before the game starts, and the wait below lets a test use both
        // API pointers at once.
        providers.emplace(services);
        start();
        runUntil([] { return API::achievements && API::highscores; });
    }

    // Optional, so that each test picks its services, and a second start in one test replaces the
    // first providers with new ones.
    std::optional<DeviceProviders> providers;
};

TEST_F(DeviceProvidersTest, EmptySettingsLeaveTheirExtensionsUnsupported) {
    // Starts without an analytics provider, so the last expectation shows that empty settings
    // bring none.
    extensions::Analytics::setProvider(nullptr);
    providers.emplace(NO_SERVICES);
    EXPECT_FALSE(extensions::Adverts::isSupported());
    EXPECT_FALSE(extensions::RatePrompt::isSupported());
    EXPECT_FALSE(extensions::Analytics::isSupported());
}

TEST_F(DeviceProvidersTest, UnlockAndScoreSurviveARestartAndShowInTheViews) {
    inAnEarlierRun([this] {
        startSignedIn();
        host.advance(10000); // No unlock is sent earlier in a run.
        API::achievements->submitAchievement(std::string(PMConfig::ACHIEV_20_GOLES));
        API::highscores->submitHighscore(23, PMConfig::HISCORE_BOARD_ID);
        host.advance(100);
    });
    // New providers and a new start: the unlock and the 23 must come from what the earlier run
    // kept.
    startSignedIn();
    loseGame();

    tap(ACHIEVEMENTS_BUTTON);
    EXPECT_THAT(textsInView(host), IsSupersetOf({"1 of 12", "20", "Heather Hopper", "Score 200 in one game"}));
    // Closes the view first, since a tap while it is open would only close it and not reach the
    // next button.
    host.type(Keys::ESCAPE);
    tap(LEADERBOARD_BUTTON);
    EXPECT_THAT(textsInView(host), IsSupersetOf({"Leaderboard", "23"}));
}

TEST_F(DeviceProvidersTest, WhatARunWonBehindAnotherGameIsSavedAsItEndsAfterThatOne) {
    // Made before this run opens its stores, so that they are read while the other game writes in
    // the folder, and are behind.
    test::AnotherGame other;
    startSignedIn();
    tap(MUTE_CORNER);
    scoreGoal();
    waitForNextLevel();
    loseGame(); // posts the new best of 1, which cannot be saved yet
    other.end();
    // Nothing has been saved yet. Opening a store also asks for the lock again, so this run can
    // take over here, before its owners have been told.
    EXPECT_FALSE(DeviceStore("gameServices").get("board/" + PMConfig::HISCORE_BOARD_ID).ifArray());

    // The test runs no frames after the other game's end, so saving is left to the end of the run.
    host.host().end();
    SaveRecord record;
    ByteArray stored = *DeviceStore("saveData").get("saveSlots").asArray().items.at(0).asBytes();
    EXPECT_EQ(record.read(stored), std::nullopt);
    EXPECT_EQ(record.bestScore, 1);
    EXPECT_TRUE(record.isMuted);
    const amf::Value board = DeviceStore("gameServices").get("board/" + PMConfig::HISCORE_BOARD_ID);
    // Asserted, as the size below is, because the lines after them would reach into an array or an
    // item that is not there.
    ASSERT_TRUE(board.ifArray());
    ASSERT_EQ(board.asArray().items.size(), 1U);
    EXPECT_EQ(board.asArray().items[0].asObject()["score"].asInt(), 1);
    EXPECT_THAT(host.diagnostics(), Contains(HasSubstr("has ended, so this one saves")));
}

TEST_F(DeviceProvidersTest, ClosingAViewPressesNothingBeneathIt) {
    startSignedIn();
    loseGame();
    // Each point would betray a press in its own way: the first would leave the menu, the second
    // would open the view again, and the third would mute.
    for (const Point beneath : {PLAY_AGAIN_BUTTON, ACHIEVEMENTS_BUTTON, MUTE_CORNER}) {
        tap(ACHIEVEMENTS_BUTTON);
        ASSERT_THAT(textsInView(host), Contains("Achievements"));
        // Noted after the view has opened, so that the sound of opening it doesn't count.
        const auto heard = sounds();
        tap(beneath);
        host.runFrames(5);
        EXPECT_THAT(textsInView(host), IsEmpty());
        EXPECT_EQ(sounds(), heard);
        EXPECT_TRUE(isShown("menu"));
        EXPECT_FALSE(HUD::isMuted());
    }

    tap(LEADERBOARD_BUTTON);
    // With the view open, P must not pause the game, nor BACK leave it.
    host.type(Keys::P);
    host.type(Keys::BACK);
    EXPECT_FALSE(PMConfig::PAUSED);
    EXPECT_FALSE(host.hasExited());
    playAgain();
    EXPECT_FALSE(isShown("menu"));
}

TEST_F(DeviceProvidersTest, AViewHeldStillIsNotDrawnAgainWhateverMovesBeneathIt) {
    startSignedIn();
    loseGame();
    // Shows that frames are counted while the menu moves; without this, the zero below would prove
    // nothing.
    EXPECT_GT(framesDrawnIn(60), 0) << "the end menu's kicker breathes";
    for (const Point button : {ACHIEVEMENTS_BUTTON, LEADERBOARD_BUTTON}) {
        tap(button);
        // Lets the view be drawn first; these frames are not part of the count.
        framesDrawnIn(2);
        EXPECT_EQ(framesDrawnIn(300), 0);
        host.type(Keys::ESCAPE);
        EXPECT_GT(framesDrawnIn(2), 0);
    }
}

TEST_F(DeviceProvidersTest, SettingsBringTheAdvertTheRatePromptAndAnalytics) {
    test::LoopbackServer server;
    // Listens before the game starts, because the request for the title screen is the first thing
    // expected from it.
    server.listen();
    startSignedIn({.advertUnit = "unit", .storeID = "store", .analyticsURL = server.url()});
    EXPECT_EQ(server.receive(), "appName=Pitchmoor&appVersion=" + System::applicationVersion() +
                                    "&language=en-GB&platform=Linux&property=" +
                                    std::string(settings::ANALYTICS_PROPERTY) + "&screen=TitleScreen&window=1280x720");
    loseGame();
    playAgain();
    tapInView(host, "Play on");

    // Loses one game at a score of 1 and the next at 2, so that the second beats the best of the
    // first.
    for (int best = 1; best <= 2; ++best) {
        while (hud().score() < best) {
            scoreGoal();
            waitForNextLevel();
        }
        loseGame();
        // No new game follows the second loss, since the prompt is looked for right after it.
        if (best == 1) {
            playAgain();
        }
    }
    host.runFrames();
    EXPECT_THAT(textsInView(host), Contains("Rate Pitchmoor?"));
}

} // namespace
} // namespace pm
