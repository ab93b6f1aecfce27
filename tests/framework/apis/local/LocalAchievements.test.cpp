/*
 * Checks achievements that are kept on the device in the store "achievementsData", where a record
 * is filed under its id or, without one, under its name. Submissions write to the store and a load
 * reads it back into the records, so a second service object with the same records stands for the
 * next run. Another game may hold the storage for a while, after which both sides are merged.
 * Answers arrive through signals, moved on by the host's clock.
 */
#include "framework/apis/local/LocalAchievements.hpp"

#include "framework/apis/AchievementPopupCpu.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/storage/DeviceStore.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "support/AnotherGame.hpp"
#include "support/SignalLog.hpp"
#include "support/TestHost.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LocalAchievementsTest : testing::Test {
    test::TestHost host;
    LocalAchievements achievements;

    LocalAchievementsTest() { addAll(achievements); }

    static void addAll(LocalAchievements& service) {
        service.addAchievement("first", "id1");
        service.addAchievement("second");
        service.addAchievement("third");
    }
};

TEST_F(LocalAchievementsTest, LatestProgressComesBackAtTheNextLoad) {
    achievements.submitAchievement("first");
    // Progress may go down: the latest value, 0.5, replaces the 1 that the call before stored by
    // default.
    achievements.submitAchievement("first", 0.5);
    achievements.submitAchievement("second");

    LocalAchievements later;
    addAll(later);
    later.loadAchievements();
    EXPECT_EQ(later.getByName("first")->progress, 0.5);
    EXPECT_EQ(later.getByName("second")->progress, 1);
    EXPECT_EQ(later.getByName("third")->progress, 0);
}

TEST_F(LocalAchievementsTest, ASubmissionWritesItsOwnProgressAlone) {
    DeviceStore store("achievementsData");
    store.set("id1", 1);
    store.flush();
    achievements.loadAchievements();
    // The player starts afresh.
    std::filesystem::remove(Folders::userData() / "achievementsData.store");
    achievements.submitAchievement("second", 0.5);

    const DeviceStore stored("achievementsData");
    EXPECT_TRUE(stored.get("id1").isNull());
    EXPECT_EQ(stored.get("second").asNumber(), 0.5);
}

TEST_F(LocalAchievementsTest, OnceAnotherGameHasEndedWhatEitherUnlockedIsKept) {
    // Has to exist before the submissions, so that they are made while the other game keeps this
    // one from storing them.
    test::AnotherGame other;
    achievements.submitAchievement("second");
    achievements.submitAchievement("third", 0.5);
    // What the other game stored while this one could not.
    file::write(Folders::userData() / "achievementsData.store",
                amf::encode(amf::Dictionary{{{"id1", 1}, {"third", 0.75}}}));
    other.end();
    // Another store of this run takes over, and the achievements follow with the next round of events.
    (void)DeviceStore("saveData");
    host.runFrames();

    // Here the larger progress wins, unlike with two submissions of one run. The first comes from
    // the file alone, the second from this run alone, and the third is the larger of 0.5 and 0.75.
    LocalAchievements later;
    addAll(later);
    later.loadAchievements();
    EXPECT_EQ(later.getByName("first")->progress, 1);
    EXPECT_EQ(later.getByName("second")->progress, 1);
    EXPECT_EQ(later.getByName("third")->progress, 0.75);
}

TEST_F(LocalAchievementsTest, AnswersComeTenMillisecondsAfterTheCall) {
    const test::SignalLog loads(achievements.loadAchievements());
    const test::SignalLog submissions(achievements.submitAchievement("first"));
    // An unknown name gets no answer at all, not even an empty one, so the list below holds
    // "first" alone.
    achievements.submitAchievement("nobody");
    host.advance(9);
    EXPECT_THAT(loads.values, IsEmpty());
    EXPECT_THAT(submissions.values, IsEmpty());
    host.advance(1);
    EXPECT_THAT(loads.values, ElementsAre(true));
    EXPECT_THAT(submissions.values, ElementsAre("first"));
}

TEST_F(LocalAchievementsTest, PopupShowsOnlyCompleteAchievements) {
    const auto clip = std::make_shared<display::TimelineClip>();
    achievements.popup = std::make_shared<AchievementPopupCpu>(clip, AchievementPopupCpu::TOP_LEFT);
    achievements.submitAchievement("first", 0.5);
    // Visibility is read without moving the clock, as the popup is shown or left out during the
    // submission.
    EXPECT_FALSE(clip->visible());
    achievements.submitAchievement("first");
    EXPECT_TRUE(clip->visible());
}

} // namespace
} // namespace pm
