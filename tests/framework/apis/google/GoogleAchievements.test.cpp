/*
 * Checks how GoogleAchievements turns calls into requests to the game services and their results
 * into record changes and signals. Loads and unlocks go out 10 ms after the call, and the first
 * result that comes back settles the matter. Unlocks are also held back by a guard of 10000 ms,
 * which the tests step across with the manual clock.
 */
#include "framework/apis/google/GoogleAchievements.hpp"

#include "support/ManualClock.hpp"
#include "support/ScriptedGameServices.hpp"
#include "support/SignalLog.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using extensions::Achievement;
using testing::ElementsAre;
using testing::IsEmpty;

struct GoogleAchievementsTest : testing::Test {
    test::ManualClock clock;
    std::shared_ptr<test::ScriptedGameServices> services = test::ScriptedGameServices::install();
    GoogleAchievements achievements;
    test::SignalLog<bool> loads{achievements.onLoadAchievements};
    test::SignalLog<std::optional<std::string_view>> submissions{achievements.onSubmitAchievement};

    GoogleAchievementsTest() {
        // Has to come after the scripted services are installed, which the member initialisers
        // have done by the time this body runs.
        extensions::GameServices::create();
        achievements.addAchievement("first", "id1");
        achievements.addAchievement("second", "id2");
    }
};

TEST_F(GoogleAchievementsTest, LoadedStatesAreMappedOntoTheRecords) {
    using enum Achievement::State;
    using enum Achievement::Type;
    // The cases build on each other, since all of them act on the same record. The third brings
    // progress to 3 / 10 = 0.3 and ends the hidden state, and the two unknown ones must leave both
    // as they are. In the last, 0 of 0 steps has to give 0 and not a NaN.
    const struct {
        const char* name;
        Achievement reported;
        double progress;
        bool isHidden;
    } cases[] = {
        {"unlocked", {"id1", UNLOCKED, INCREMENTAL, 3, 10}, 1, false},
        {"hidden", {"id1", HIDDEN}, 0, true},
        {"incremental", {"id1", REVEALED, INCREMENTAL, 3, 10}, 0.3, false},
        {"unknown state", {"id1", Achievement::State{9}}, 0.3, false},
        {"unknown achievement", {"other", UNLOCKED}, 0.3, false},
        {"no steps at all", {"id1", REVEALED, INCREMENTAL, 0, 0}, 0, false},
    };
    for (const auto& c : cases) {
        achievements.loadAchievements();
        services->loadSucceeded.dispatch({&c.reported, 1});
        EXPECT_EQ(achievements.getByName("first")->progress, c.progress) << c.name;
        EXPECT_EQ(achievements.getByName("first")->isHidden, c.isHidden) << c.name;
    }
    // A load counts as successful even if nothing in it could be matched to a record.
    EXPECT_EQ(loads.values, std::vector<bool>(std::size(cases), true));
}

TEST_F(GoogleAchievementsTest, LoadIsRequestedLaterAndAnsweredOnce) {
    achievements.loadAchievements();
    EXPECT_THAT(services->requests, IsEmpty());
    clock.advance(10);
    EXPECT_THAT(services->requests, ElementsAre("load"));

    services->loadFailed.dispatch();
    // The failure has already answered this load, so the success is ignored.
    services->loadSucceeded.dispatch({});
    EXPECT_THAT(loads.values, ElementsAre(false));
}

TEST_F(GoogleAchievementsTest, SendsNothingEarlyIncompleteOrUnknown) {
    // Submitted at 0 ms, inside the guard, and dropped rather than queued, as the 10000 ms that
    // follow do not send it.
    achievements.submitAchievement("first");
    clock.advance(10000);
    achievements.submitAchievement("first", 0.5);
    achievements.submitAchievement("nobody");
    clock.advance(10);
    EXPECT_THAT(services->requests, IsEmpty());
}

TEST_F(GoogleAchievementsTest, OnlyTheFirstResultIsSeenAndTheOthersAreSentAgainLater) {
    // Each round ends with 10 ms for the delayed requests to go out, so a round moves the clock by
    // its argument plus 10.
    const auto submitBothAfter = [&](int milliseconds) {
        services->requests.clear();
        clock.advance(milliseconds);
        achievements.submitAchievement("first");
        achievements.submitAchievement("second");
        clock.advance(10);
    };
    submitBothAfter(10000);
    EXPECT_THAT(services->requests, ElementsAre("unlock id1", "unlock id2"));
    services->unlockSucceeded.dispatch("id1");
    services->unlockSucceeded.dispatch("id2");
    EXPECT_THAT(submissions.values, ElementsAre("first"));

    // The unlocks went out at 10010 ms. This round submits at 20000, 10 ms too soon, and the next
    // at 20010, just when the guard ends. Only id2 is sent then, because the success of id1 was
    // seen and that of id2 was not.
    submitBothAfter(9990);
    EXPECT_THAT(services->requests, IsEmpty());
    submitBothAfter(0);
    EXPECT_THAT(services->requests, ElementsAre("unlock id2"));

    services->unlockFailed.dispatch("id2");
    EXPECT_THAT(submissions.values, ElementsAre("first", std::nullopt));
    // Submits at 20020 ms, far inside a new guard, so the request can only go out because the
    // failure ended it.
    submitBothAfter(0);
    EXPECT_THAT(services->requests, ElementsAre("unlock id2")) << "a failure lifts the guard";
}

TEST_F(GoogleAchievementsTest, ViewIsAnnouncedAsOpenedAndOnceAsClosed) {
    // Signals and requests share one list, so the comparison below also proves their order.
    const Connection opened = achievements.onOpenAchievements.add([&] { services->requests.emplace_back("opened"); });
    const Connection closed = achievements.onCloseAchievements.add([&] { services->requests.emplace_back("closed"); });
    achievements.showAchievements();
    services->achievementsViewDismissed.dispatch();
    services->achievementsViewDismissed.dispatch();
    EXPECT_THAT(services->requests, ElementsAre("show achievements", "opened", "closed"));
}

} // namespace
} // namespace pm
