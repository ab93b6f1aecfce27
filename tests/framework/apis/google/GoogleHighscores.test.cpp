/*
 * Checks score submissions and the leaderboard view of GoogleHighscores against scripted game
 * services. Each submission reaches the services during the call and takes one result, which is
 * logged and passed on as true or false. No clock is needed, as nothing here is delayed.
 */
#include "framework/apis/google/GoogleHighscores.hpp"

#include "support/DiagnosticLog.hpp"
#include "support/ScriptedGameServices.hpp"
#include "support/SignalLog.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using testing::ElementsAre;

TEST(GoogleHighscores, EachSubmissionIsSentAtOnceAndAnsweredOnce) {
    const test::DiagnosticLog diagnostics;
    const auto services = test::ScriptedGameServices::install();
    extensions::GameServices::create();
    GoogleHighscores highscores;

    // The log attaches to the signal returned by the first call and also hears the answer to the
    // second, so both calls share one signal.
    const test::SignalLog<bool> answers(highscores.submitHighscore(12, "main"));
    services->submitSucceeded.dispatch();
    // Comes after the success has settled the first submission, so it must leave neither an answer
    // nor a line in the diagnostics.
    services->submitFailed.dispatch();
    highscores.submitHighscore(13, "main");
    services->submitFailed.dispatch();

    EXPECT_THAT(services->requests, ElementsAre("submit 12 to main", "submit 13 to main"));
    EXPECT_THAT(answers.values, ElementsAre(true, false));
    EXPECT_THAT(diagnostics.lines,
                ElementsAre("[GoogleHighscores.onSubmitScoreSucceeded]", "[GoogleHighscores.onSubmitScoreFailed]"));
}

TEST(GoogleHighscores, ViewIsAnnouncedAsOpenedAndOnceAsClosed) {
    const auto services = test::ScriptedGameServices::install();
    extensions::GameServices::create();
    GoogleHighscores highscores;
    const Connection opened = highscores.onOpenLeaderboard.add([&] { services->requests.emplace_back("opened"); });
    const Connection closed = highscores.onCloseLeaderboard.add([&] { services->requests.emplace_back("closed"); });

    highscores.showHighscores("main");
    services->leaderboardViewDismissed.dispatch();
    // A second dismissal finds no open view to close and must not be announced.
    services->leaderboardViewDismissed.dispatch();
    EXPECT_THAT(services->requests, ElementsAre("show main", "opened", "closed"));
}

} // namespace
} // namespace pm
