/*
 * Tests sign-in, achievements and leaderboards that are kept on the device itself. Requests go to
 * the services, their answers come as signals while the host runs frames, and results are read
 * back through signals, the open view or the store. Replacing the services object stands for a
 * restart of the game, so whatever survives it must have been stored. Two further tests start
 * while another game uses the same folder, and check that the results of both are merged once that
 * game has ended.
 */
#include "platform/extensions/device/DeviceGameServices.hpp"

#include "platform/amf/Amf.hpp"
#include "platform/host/Keys.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "support/AnotherGame.hpp"
#include "support/OpenView.hpp"
#include "support/SignalLog.hpp"

#include <gmock/gmock.h>

namespace pm::extensions {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct DeviceGameServicesTest : testing::Test {
    DeviceGameServicesTest() : DeviceGameServicesTest(true) {}
    // With false the services stay empty, so that a derived fixture can start them after its own
    // members have been built.
    explicit DeviceGameServicesTest(bool isStarted) {
        if (isStarted) {
            restart();
        }
    }

    // Assigning by emplace destroys the old services before the new ones are built, as when one
    // run ends before the next begins.
    void restart() { services.emplace(overlay, std::vector<Award>{{"a", "A", "Do a", "1"}, {"b", "B", "Do b", "2"}}); }

    std::vector<std::string> loadUnlocked() {
        std::vector<std::string> ids;
        const Connection loaded = services->loadSucceeded.add([&](std::span<const Achievement> achievements) {
            for (const Achievement& achievement : achievements) {
                if (achievement.state == Achievement::State::UNLOCKED) {
                    ids.push_back(achievement.id);
                }
            }
        });
        services->loadAchievements();
        // The answer comes while frames run. Had none come, the list would be empty, just as when
        // nothing is unlocked.
        host.runFrames();
        return ids;
    }

    /// The numbers of three digits in a board's view, in the order of their places.
    std::vector<std::string> scoresShown(const std::string& boardID) {
        services->showLeaderboard(boardID);
        std::vector<std::string> texts = textsInView(host);
        // Length alone decides, so tests must use scores from 100 to 999 to have them found.
        std::erase_if(texts, [](const std::string& text) { return text.size() != 3; });
        // Closes the view, so that the next board's texts can be read.
        host.type(Keys::ESCAPE);
        return texts;
    }

    test::TestHost host;
    Overlay overlay{host.host()};
    // Declared after the overlay it is built with, and so destroyed before it.
    std::optional<DeviceGameServices> services;
};

TEST_F(DeviceGameServicesTest, AnswersEveryRequestButNeverDuringTheCall) {
    const test::SignalCount signedIn(services->signInSucceeded);
    const test::SignalCount submitted(services->submitSucceeded);
    const test::SignalLog unlocked(services->unlockSucceeded);
    const test::SignalLog refused(services->unlockFailed);
    services->signIn();
    services->submitScore("main", 1);
    // Unlocking b a second time counts as a success again, while an id outside the list of awards
    // is refused.
    for (const char* id : {"b", "unknown", "b"}) {
        services->unlockAchievement(id);
    }
    // Taken before any frame has run, so an answer given inside one of the calls would show here.
    EXPECT_EQ(signedIn.count + submitted.count + unlocked.values.size() + refused.values.size(), 0U);

    host.runFrames();
    EXPECT_EQ(signedIn.count, 1);
    EXPECT_EQ(submitted.count, 1);
    EXPECT_THAT(unlocked.values, ElementsAre("b", "b"));
    EXPECT_THAT(refused.values, ElementsAre("unknown"));

    restart();
    EXPECT_THAT(loadUnlocked(), ElementsAre("b"));
}

TEST_F(DeviceGameServicesTest, EachBoardKeepsItsEightBestScoresAcrossARestart) {
    // Ten scores for eight places: 101 and 100 drop out, while both 107s stay, since equal scores
    // are separate entries.
    for (const int score : {105, 101, 109, 103, 107, 102, 108, 104, 107, 100}) {
        services->submitScore("main", score);
    }
    services->submitScore("other", 555);
    // No frame runs between the submissions and the restart, so keeping the scores must not depend
    // on one.
    restart();
    EXPECT_THAT(scoresShown("main"), ElementsAre("109", "108", "107", "107", "105", "104", "103", "102"));
    EXPECT_THAT(scoresShown("other"), ElementsAre("555"));
}

TEST_F(DeviceGameServicesTest, EachViewRaisesItsOwnDismissal) {
    const test::SignalCount achievements(services->achievementsViewDismissed);
    const test::SignalCount leaderboard(services->leaderboardViewDismissed);
    services->showLeaderboard("main");
    // The leaderboard is still open, so this view waits its turn. Each tap must then raise the
    // signal of the view it closed and leave the other count alone.
    services->showAchievements();
    tapInView(host, "No scores yet");
    EXPECT_EQ(std::pair(leaderboard.count, achievements.count), std::pair(1, 0));
    tapInView(host, "0 of 2");
    EXPECT_EQ(std::pair(leaderboard.count, achievements.count), std::pair(1, 1));
}

TEST_F(DeviceGameServicesTest, WhatCannotBeWrittenFailsAndCanBeSentAgain) {
    const auto obstacle = Folders::userData() / "gameServices.store";
    // A folder that is not empty stands where the store's file belongs, so the file can neither be
    // written nor put in its place.
    std::filesystem::create_directories(obstacle / "inner");
    const test::SignalCount notSubmitted(services->submitFailed);
    const test::SignalLog refused(services->unlockFailed);
    services->submitScore("main", 123);
    services->unlockAchievement("a");
    host.runFrames();
    EXPECT_EQ(notSubmitted.count, 1);
    EXPECT_THAT(refused.values, ElementsAre("a"));

    std::filesystem::remove_all(obstacle);
    // The failed unlock must not be remembered as done, or this repeat would write nothing and the
    // restart would find nothing.
    services->unlockAchievement("a");
    restart();
    EXPECT_THAT(loadUnlocked(), ElementsAre("a"));
}

TEST_F(DeviceGameServicesTest, GarbledEntriesAreLeftOut) {
    DeviceStore store("gameServices");
    // One entry is a string and the other is sound. The time counts minutes from the start of
    // 1970: 45 days and ten hours lead to 15 February, far enough inside the month that no time
    // zone changes its name.
    store.set("board/main",
              amf::Array{{"junk", amf::Object{.members = {{"score", 321}, {"time", 45 * 24 * 60 + 600}}}}});
    // A number where a list belongs must read as an empty board.
    store.set("board/other", 7);
    store.flush();
    restart();
    EXPECT_THAT(scoresShown("other"), IsEmpty());
    EXPECT_THAT(scoresShown("main"), ElementsAre("321"));

    services->showLeaderboard("main");
    EXPECT_THAT(textsInView(host), Contains(testing::EndsWith(" Feb 1970")));
}

/// Another game runs on the same folder when this one starts.
struct DeviceGameServicesBesideAnotherGame : DeviceGameServicesTest {
    // The base class is built before the member other, so services started there would come first.
    // Starting them in this body puts the other game ahead.
    DeviceGameServicesBesideAnotherGame() : DeviceGameServicesTest(false) { restart(); }

    test::AnotherGame other;
};

TEST_F(DeviceGameServicesBesideAnotherGame, OnceItHasEndedTheUnlocksAndScoresOfBothAreKept) {
    services->unlockAchievement("b");
    services->submitScore("main", 300);
    // What the other game stored while this one could not.
    const amf::Value entry = amf::Object{.members = {{"score", 500}, {"time", 0}}};
    file::write(Folders::userData() / "gameServices.store",
                amf::encode(amf::Dictionary{{{"unlocked/a", true}, {"board/main", amf::Array{{entry}}}}}));
    other.end();
    // This is the only request made after the other game's end, yet the earlier unlock and the 300
    // must be written along with it.
    services->submitScore("main", 200);
    host.runFrames();

    restart();
    EXPECT_THAT(loadUnlocked(), ElementsAre("a", "b"));
    EXPECT_THAT(scoresShown("main"), ElementsAre("500", "300", "200"));
}

TEST_F(DeviceGameServicesBesideAnotherGame, WhatThisRunWonIsWrittenWhicheverStoreTakesOver) {
    services->unlockAchievement("b");
    services->submitScore("main", 300);
    const amf::Value entry = amf::Object{.members = {{"score", 500}, {"time", 0}}};
    file::write(Folders::userData() / "gameServices.store",
                amf::encode(amf::Dictionary{{{"board/main", amf::Array{{entry}}}}}));
    other.end();
    // The game saves its record, and so takes over.
    (void)DeviceStore("saveData");
    // No further request reaches the services, so running frames must be enough to get their
    // unlock and score written.
    host.runFrames();

    // Read from the store before the restart, to show that this run wrote the results and not the
    // next one.
    const DeviceStore stored("gameServices");
    EXPECT_FALSE(stored.get("unlocked/b").isNull());
    ASSERT_TRUE(stored.get("board/main").ifArray());
    // The stored 500 and this run's 300, each once: merging must not enter a score twice.
    EXPECT_EQ(stored.get("board/main").asArray().items.size(), 2U);
    restart();
    EXPECT_THAT(scoresShown("main"), ElementsAre("500", "300"));
}

} // namespace
} // namespace pm::extensions
