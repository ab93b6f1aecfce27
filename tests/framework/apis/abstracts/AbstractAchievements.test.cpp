#include "framework/apis/abstracts/AbstractAchievements.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

TEST(AbstractAchievements, LaterRecordTakesOverTheName) {
    AbstractAchievements achievements;
    achievements.addAchievement("twice", "id");
    achievements.addAchievement("twice");
    ASSERT_EQ(achievements.achievementsList.size(), 2U);
    EXPECT_EQ(achievements.getByName("twice")->id, std::nullopt);
    EXPECT_EQ(achievements.achievementsIDsLookup.at("id"), &achievements.achievementsList.front());
    EXPECT_EQ(achievements.getByName("never"), nullptr);
}

TEST(AbstractAchievements, BaseRefusesRequestsByName) {
    EXPECT_THAT([] { AbstractAchievements().loadAchievements(); },
                testing::ThrowsMessage<std::logic_error>(
                    testing::StrEq("[AbstractAchievements.loadAchievements] Abstract implementation")));
}

} // namespace
} // namespace pm
