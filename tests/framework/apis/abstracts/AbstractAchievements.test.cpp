/*
 * Pins down what the achievement base class does itself, which is keeping records and announcing
 * them through the popup, and what it and its sibling bases leave to derived services. Requests
 * made on a base throw a logic_error whose text is compared in full. The popup is checked through
 * the visibility of its clip.
 */
#include "framework/apis/abstracts/AbstractAchievements.hpp"

#include "framework/apis/AchievementPopupCpu.hpp"
#include "framework/apis/abstracts/AbstractCloudSaves.hpp"
#include "framework/apis/abstracts/AbstractHighscores.hpp"
#include "platform/amf/Value.hpp"
#include "support/ManualClock.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

TEST(AbstractAchievements, LaterRecordTakesOverTheName) {
    AbstractAchievements achievements;
    achievements.addAchievement("twice", "id");
    achievements.addAchievement("twice");
    ASSERT_EQ(achievements.achievementsList.size(), 2U);
    EXPECT_EQ(achievements.getByName("twice")->id, std::nullopt);
    // The id still leads to the first record although the name now leads to the second. The
    // pointer has to match after the list has grown, so adding a record must not leave earlier
    // addresses stale.
    EXPECT_EQ(achievements.achievementsIDsLookup.at("id"), &achievements.achievementsList.front());
    EXPECT_EQ(achievements.getByName("never"), nullptr);
}

TEST(AbstractAchievements, BasesRefuseRequestsByName) {
    using testing::StrEq;
    using testing::ThrowsMessage;
    EXPECT_THAT(
        [] { AbstractAchievements().loadAchievements(); },
        ThrowsMessage<std::logic_error>(StrEq("[AbstractAchievements.loadAchievements] Abstract implementation")));
    EXPECT_THAT(
        [] { AbstractAchievements().submitAchievement(); },
        ThrowsMessage<std::logic_error>(StrEq("[AbstractAchievements.submitAchievement] Abstract implementation")));
    EXPECT_THAT([] { AbstractHighscores().submitHighscore(); },
                ThrowsMessage<std::logic_error>(StrEq("[AbstractHighscores.submitHighscore] Abstract implementation")));
    EXPECT_THAT([] { AbstractCloudSaves().load(); },
                ThrowsMessage<std::logic_error>(StrEq("[AbstractCloudSaves.load] Abstract implementation")));
    EXPECT_THAT([] { AbstractCloudSaves().save(amf::Value()); },
                ThrowsMessage<std::logic_error>(StrEq("[AbstractCloudSaves.save] Abstract implementation")));
}

TEST(AbstractAchievements, PopupAnnouncesOnlyCompleteAchievementsOfAServiceWithoutANoticeOfItsOwn) {
    // Of the four combinations only progress 1 with useAPIPopup off shows the clip; 0.5 is not
    // complete, and a service with a notice of its own would otherwise announce twice.
    const struct {
        double progress;
        bool useAPIPopup;
        bool isShown;
    } cases[] = {{0.5, false, false}, {1, false, true}, {1, true, false}, {0.5, true, false}};
    // The clock never advances, so the popup has to appear during the call to showAchievement.
    const test::ManualClock clock;
    for (const auto& [progress, useAPIPopup, isShown] : cases) {
        const auto clip = std::make_shared<display::TimelineClip>();
        AbstractAchievements achievements;
        achievements.useAPIPopup = useAPIPopup;
        achievements.popup = std::make_shared<AchievementPopupCpu>(clip, AchievementPopupCpu::TOP_LEFT);
        achievements.showAchievement({.id = std::nullopt, .name = "first", .progress = progress});
        EXPECT_EQ(clip->visible(), isShown) << progress << (useAPIPopup ? " with a notice of its own" : "");
    }
}

} // namespace
} // namespace pm
