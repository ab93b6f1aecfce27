#include "platform/extensions/Adverts.hpp"
#include "support/game/GameTest.hpp"

#include <algorithm>

namespace pm {
namespace {

struct CountingAdverts final : extensions::Adverts {
    void loadInterstitial(const std::string& /*unit*/) override { ++requested; }
    [[nodiscard]] bool isInterstitialReady() const override { return isReady; }
    void showPendingInterstitial() override { ++shown; }

    bool isReady = false;
    int requested = 0;
    int shown = 0;
};

struct AdMobAdsTest : test::GameTest {
    AdMobAdsTest() {
        extensions::Adverts::setProvider([created = adverts](const std::string&) { return created; });
    }

    std::shared_ptr<CountingAdverts> adverts = std::make_shared<CountingAdverts>();
};

TEST_F(AdMobAdsTest, ShowsAtTheFirstPlayAgainThatFindsOneReadyAndEveryFifthAfter) {
    start();
    std::vector<int> shownAt;
    for (int game = 1; game <= 10; ++game) {
        // None is ready for games 1 to 3, so the first comes at game 4 and the next five games
        // later, at 9.
        adverts->isReady = game > 3;
        loseGame();
        playAgain();
        // The exchange sets the counter back to 0, so each game is judged alone.
        if (std::exchange(adverts->shown, 0) > 0) {
            shownAt.push_back(game);
        }
    }
    EXPECT_THAT(shownAt, testing::ElementsAre(4, 9));
    EXPECT_EQ(std::ranges::count(analytics->views, "InterstitialScreen"), 2);
}

TEST_F(AdMobAdsTest, RequestsOneAtTheStartAndAfterEachHasGone) {
    startAtTitle();
    EXPECT_EQ(adverts->requested, 1);
    // One request from the start and one for each of the two events make three.
    adverts->screenDismissed.dispatch();
    adverts->leftApplication.dispatch();
    EXPECT_EQ(adverts->requested, 3);
}

/// A device that offers adverts and then makes no service for them.
struct AdMobAdsNotMade : test::GameTest {
    AdMobAdsNotMade() {
        extensions::Adverts::setProvider([](const std::string&) { return nullptr; });
    }
};

TEST_F(AdMobAdsNotMade, ShowNone) {
    start();
    loseGame();
    playAgain();
    EXPECT_EQ(extensions::Adverts::instance(), nullptr);
    EXPECT_EQ(std::ranges::count(analytics->views, "InterstitialScreen"), 0);
}

} // namespace
} // namespace pm
