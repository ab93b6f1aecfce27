/*
 * Checks when the game calls on the rating prompt and that it runs without one. The fixture
 * registers a provider that hands the game a counting prompt, so the tests can read the settings
 * passed in, count launches and events, and fire the prompt's signals themselves. The provider has
 * to be set before the game starts.
 */
#include "platform/extensions/RatePrompt.hpp"
#include "support/game/GameTest.hpp"

namespace pm {
namespace {

using extensions::RatePrompt;
using testing::ElementsAre;

// Stands in for the device's prompt: it only counts the calls and keeps the settings it was
// created with.
struct CountingPrompt final : RatePrompt {
    void useAmazonAppStore() override {}
    void onLaunch() override { ++launches; }
    void incrementEventCount() override { ++events; }

    extensions::RatePromptSettings settings;
    int launches = 0;
    int events = 0;
};

struct GameScreenRatePromptTest : test::GameTest {
    explicit GameScreenRatePromptTest(test::HostOptions options = {}) : GameTest(std::move(options)) {
        // The member prompt is already made when this body runs, so the provider can hold a share
        // of it. The game and the test then look at the same object.
        RatePrompt::setProvider([created = prompt](const extensions::RatePromptSettings& settings) {
            created->settings = settings;
            return created;
        });
    }

    // Plays until the score reaches the given goals, then loses and starts again, so each call
    // leaves a fresh game with score 0.
    void playGameOf(int goals) {
        while (hud().score() < goals) {
            scoreGoal();
            waitForNextLevel();
        }
        loseGame();
        playAgain();
    }

    std::shared_ptr<CountingPrompt> prompt = std::make_shared<CountingPrompt>();
};

struct GameScreenRatePromptInGerman : GameScreenRatePromptTest {
    GameScreenRatePromptInGerman() : GameScreenRatePromptTest({.languages = {"de-DE"}}) {}
};

TEST_F(GameScreenRatePromptTest, HearsOfEveryLaunchAndReportsItsEvents) {
    startAtTitle();
    EXPECT_EQ(prompt->settings.title, "Rate Pitchmoor?");
    // Starting the game was the first launch; being invoked while running counts as the second.
    host.invoke();
    host.runFrames();
    EXPECT_EQ(prompt->launches, 2);

    prompt->promptShown.dispatch();
    prompt->rateChosen.dispatch();
    prompt->laterChosen.dispatch();
    prompt->neverChosen.dispatch();
    EXPECT_THAT(analytics->views,
                ElementsAre("TitleScreen", "PromptScreen", "RateScreen", "LaterScreen", "NeverScreen"));
}

TEST_F(GameScreenRatePromptTest, CountsANewBestFromTheSecondGameOn) {
    start();
    // The first game sets a best of 1 but is too early to count. The second only equals it, and
    // the third beats it with 2, which gives the single event.
    playGameOf(1);
    playGameOf(1);
    EXPECT_EQ(prompt->events, 0);
    playGameOf(2);
    EXPECT_EQ(prompt->events, 1);
}

// In German the registered provider must not lead to an instance. The launch, the invocation and
// the end of a game all have to pass without it.
TEST_F(GameScreenRatePromptInGerman, IsNeverCreated) {
    start();
    host.invoke();
    loseGame();
    EXPECT_EQ(RatePrompt::instance(), nullptr);
}

/// A device that offers the prompt and then makes none.
struct GameScreenRatePromptNotMade : test::GameTest {
    GameScreenRatePromptNotMade() {
        RatePrompt::setProvider([](const extensions::RatePromptSettings&) { return nullptr; });
    }
};

// Goes through the same moments with a provider that returns null, and the reported views hold
// none from the prompt.
TEST_F(GameScreenRatePromptNotMade, IsSkipped) {
    start();
    host.invoke();
    loseGame();
    EXPECT_EQ(RatePrompt::instance(), nullptr);
    EXPECT_THAT(analytics->views, ElementsAre("TitleScreen", "GameScreen", "MenuScreen"));
}

} // namespace
} // namespace pm
