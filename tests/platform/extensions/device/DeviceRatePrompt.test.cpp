/*
 * Tests when a prompt to rate the game opens and what each of its answers leads to. A launch
 * builds a new prompt from the current settings, reports the launch and runs frames, after which
 * the texts in view tell whether it opened. Counts, dates and answers outlive each prompt object
 * through the store, while a clock owned by the fixture lets days pass at once. The last test adds
 * another game that uses the same folder.
 */
#include "platform/extensions/device/DeviceRatePrompt.hpp"

#include "platform/amf/Amf.hpp"
#include "platform/extensions/device/StoredTime.hpp"
#include "platform/host/Keys.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "support/AnotherGame.hpp"
#include "support/OpenView.hpp"
#include "support/SignalLog.hpp"

#include <gmock/gmock.h>

namespace pm::extensions {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct DeviceRatePromptTest : testing::Test {
    DeviceRatePromptTest() {
        // The source reads this fixture's field, so the destructor has to take it away before the
        // field is gone.
        WallClock::setSource([this] { return now; });
    }

    ~DeviceRatePromptTest() override { WallClock::setSource(nullptr); }

    /// Each answers whether the prompt is then open.
    bool launch() {
        // Each launch replaces the prompt, so settings must be changed before it and signals
        // watched after it.
        prompt.emplace(overlay, settings);
        prompt->onLaunch();
        return isOpenNextFrame();
    }

    bool countEvent() {
        prompt->incrementEventCount();
        return isOpenNextFrame();
    }

    bool isOpenNextFrame() {
        host.runFrames();
        return !textsInView(host).empty();
    }

    test::TestHost host;
    Overlay overlay{host.host()};
    // Far from the zero time, which the stored history uses for a prompt that was not postponed.
    WallClock::Time now{std::chrono::days(20000)};
    RatePromptSettings settings{"com.example.game", "Title", "Message", "Rate", "Later", "Never"};
    std::optional<DeviceRatePrompt> prompt;
};

TEST_F(DeviceRatePromptTest, ShowsItsFiveTextsOnceAndAfterTheCall) {
    prompt.emplace(overlay, settings);
    const test::SignalCount shown(prompt->promptShown);
    prompt->onLaunch();
    EXPECT_EQ(shown.count, 0);
    host.runFrames();
    // An event counted while the prompt is open must not show it a second time.
    countEvent();
    EXPECT_EQ(shown.count, 1);
    EXPECT_THAT(textsInView(host), ElementsAre("Title", "Message", "Rate", "Later", "Never"));
}

TEST_F(DeviceRatePromptTest, CountsLaunchesAndEventsAcrossRestarts) {
    settings.minLaunches = 3;
    settings.minEvents = 2;
    EXPECT_FALSE(launch());
    EXPECT_FALSE(countEvent());
    EXPECT_FALSE(launch());
    EXPECT_FALSE(countEvent());
    // The third launch opens it, with two events counted in the earlier runs.
    ASSERT_TRUE(launch());

    tapInView(host, "Later");
    // The first launch and the choice of Later now lie in the future, which must not hold the
    // prompt back.
    now -= 48h;
    EXPECT_FALSE(launch());
    // After Later the events are counted anew, so two are needed again, but one more launch is
    // enough.
    EXPECT_FALSE(countEvent());
    EXPECT_TRUE(countEvent());
}

TEST_F(DeviceRatePromptTest, WaitsItsDaysAfterTheFirstLaunchAndAfterLater) {
    settings.minDays = 1;
    settings.coolOffDays = 3;
    EXPECT_FALSE(launch());
    // The first wait runs from the first launch, the second from the choice of Later. Each is
    // tried one minute short and then in full.
    for (const auto wait : {24h, 72h}) {
        now += wait - 1min;
        EXPECT_FALSE(launch());
        now += 1min;
        ASSERT_TRUE(launch());

        const test::SignalCount later(prompt->laterChosen);
        // The back key counts as choosing Later, which starts the cooling-off days.
        host.type(Keys::BACK);
        EXPECT_EQ(later.count, 1);
    }
}

TEST_F(DeviceRatePromptTest, NeverIsForGood) {
    launch();
    const test::SignalCount never(prompt->neverChosen);
    tapInView(host, "Never");
    EXPECT_EQ(never.count, 1);
    EXPECT_THAT(host.openedURLs(), IsEmpty());
    // With these settings a first launch opens the prompt, so only the stored answer can keep it
    // shut here.
    EXPECT_FALSE(launch());
}

TEST_F(DeviceRatePromptTest, RatingOpensTheStoreAndEndsTheAsking) {
    launch();
    const test::SignalCount rated(prompt->rateChosen);
    tapInView(host, "Rate");
    EXPECT_EQ(rated.count, 1);
    EXPECT_THAT(host.openedURLs(), ElementsAre("market://details?id=com.example.game"));
    EXPECT_FALSE(launch());
}

/// Another game runs on the same folder when this one starts.
struct DeviceRatePromptBesideAnotherGame : DeviceRatePromptTest {
    // Started before any prompt, since a prompt is built only in launch().
    test::AnotherGame other;
};

TEST_F(DeviceRatePromptBesideAnotherGame, WhatItCountedMeanwhileIsAddedToWhatTheOtherStoredOnceItTakesOver) {
    // Each limit needs both histories: 5 + 1 + 1 launches, 3 + 1 events, and an age of two days
    // that only the other game's first launch has.
    settings.minLaunches = 7;
    settings.minEvents = 4;
    settings.minDays = 2;
    EXPECT_FALSE(launch());
    EXPECT_FALSE(countEvent());
    // What the other game stored while this one could not, from a first launch three days ago.
    const amf::Value history = amf::Object{.members = {{"launches", 5},
                                                       {"events", 3},
                                                       {"firstLaunch", storedTime(now - 72h)},
                                                       {"postponed", storedTime({})},
                                                       {"isSettled", false}}};
    file::write(Folders::userData() / "ratePrompt.store", amf::encode(amf::Dictionary{{{"history", history}}}));
    other.end();
    // The game saves its record, and so takes over.
    (void)DeviceStore("saveData");
    host.runFrames();

    // Six launches and four events, of which this run counted one each, and the other game's first launch.
    EXPECT_TRUE(launch());
}

} // namespace
} // namespace pm::extensions
