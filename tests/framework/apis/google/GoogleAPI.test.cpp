/*
 * Runs the sign-in and the achievements view of GoogleAPI against scripted game services, whose
 * signals the tests dispatch by hand. A login sends a request, takes the first result and passes
 * it to onLogin after a delay that depends on the outcome. The flag isLoggedIn is set before that
 * answer and decides what later calls do.
 */
#include "framework/apis/google/GoogleAPI.hpp"

#include "support/DiagnosticLog.hpp"
#include "support/ManualClock.hpp"
#include "support/ScriptedGameServices.hpp"
#include "support/SignalLog.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GoogleAPITest : testing::Test {
    test::ManualClock clock;
    test::DiagnosticLog diagnostics;
    std::shared_ptr<test::ScriptedGameServices> services = test::ScriptedGameServices::install();
    GoogleAPI api;
    // Declared after api because it attaches to a signal of that object, and members are built in
    // the order of declaration.
    test::SignalLog<bool> answers{api.onLogin};
};

TEST_F(GoogleAPITest, SuccessIsAnsweredAfterTwoSecondsAndFromThenOnAtOnce) {
    api.login();
    services->signInSucceeded.dispatch();
    EXPECT_TRUE(api.isLoggedIn);
    clock.advance(1999);
    EXPECT_THAT(answers.values, IsEmpty());
    clock.advance(1);
    EXPECT_THAT(answers.values, ElementsAre(true));

    // Being signed out is only logged. The flag stays set, so the next login answers true at once
    // and sends no second request.
    services->signedOut.dispatch();
    api.login();
    EXPECT_THAT(answers.values, ElementsAre(true, true));
    EXPECT_THAT(services->requests, ElementsAre("sign in"));
    EXPECT_THAT(diagnostics.lines, ElementsAre("[GoogleAPI.onSignedOut]"));
}

TEST_F(GoogleAPITest, FailureIsReportedAndAnsweredAfterOneSecond) {
    api.login();
    services->signInFailed.dispatch("refused", 7);
    // The first result settles the login, so this late success must not add a second answer.
    services->signInSucceeded.dispatch();
    clock.advance(999);
    EXPECT_THAT(answers.values, IsEmpty());
    clock.advance(5000);
    EXPECT_THAT(answers.values, ElementsAre(false));
    EXPECT_THAT(diagnostics.lines, ElementsAre("refused", "7"));
}

TEST_F(GoogleAPITest, WithoutTheExtensionLoginFailsDuringTheCall) {
    extensions::GameServices::setProvider(nullptr);
    api.login();
    EXPECT_THAT(answers.values, ElementsAre(false));
}

TEST_F(GoogleAPITest, ViewOpensOnlyWhileSignedIn) {
    const test::SignalCount opened(api.onOpenAPI);
    const test::SignalCount closed(api.onCloseAPI);
    api.showAPI();
    api.isLoggedIn = true;
    api.showAPI();
    services->achievementsViewDismissed.dispatch();
    services->achievementsViewDismissed.dispatch();
    EXPECT_THAT(services->requests, ElementsAre("show achievements"));
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(closed.count, 1);
}

} // namespace
} // namespace pm
