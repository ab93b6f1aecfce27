/*
 * Plays scripted sign-in and loading events against a game's login and records the answer together
 * with its time. A table lists the paths: each sets up the game, fires its events at fixed moments
 * after the call and names the one answer expected. An answer of true does not mean that the
 * player is signed in, so the tests check separately whether the services were published in API. A
 * last test covers logging out.
 */
#include "framework/apis/google/GoogleAPI.hpp"
#include "framework/apis/google/GoogleAchievements.hpp"
#include "framework/apis/google/GoogleHighscores.hpp"
#include "framework/apis/local/LocalAPI.hpp"
#include "framework/apis/local/LocalAchievements.hpp"
#include "framework/base/GameBase.hpp"
#include "support/ScriptedGameServices.hpp"
#include "support/TestHost.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

// Puts the Google services in itself and opens two of the members, so that a path can take a
// service away or swap it before the login.
class SigningInGame : public GameBase {
public:
    SigningInGame() : GameBase(1280, 720, 1280, 720, false, false, false) {
        _api = std::make_shared<GoogleAPI>();
        _achievements = std::make_shared<GoogleAchievements>();
        _highscores = std::make_shared<GoogleHighscores>();
    }

    using GameBase::_achievements;
    using GameBase::_api;

protected:
    void createAchievements(AbstractAchievements& service) override { service.addAchievement("first", "id1"); }
};

/// Says yes without being signed in.
struct ConfusedAPI : AbstractAPI {
    void login() override { onLogin.dispatch(true); }
};

// Cannot be 0, which is a real moment: the logout test signs in at 0.
constexpr int NEVER = -1;

/// What the service does, and when, in milliseconds after the call; and what the caller should hear.
struct LoginPath {
    const char* name;
    std::function<void(SigningInGame&)> prepare = nullptr;
    int signInAt = NEVER;
    bool signsIn = true;
    int loadAt = NEVER;
    bool loads = true;
    // Compared with all answers strung together, so a second answer fails the test as surely as a
    // wrong one.
    const char* answer;
    // Looked at when the 30 seconds are over, not at the answer. LoadComesLate answers at 12500
    // but has its services published by the load at 15000.
    bool isPublished = false;

    // Also supplies the test names, so a path's name may hold only letters, digits and
    // underscores.
    friend std::ostream& operator<<(std::ostream& out, const LoginPath& path) { return out << path.name; }
};

// The expected times add up from a few waits. Sign-in at 500 with no achievements to load answers
// 2000 ms later, at 2500. A late load is given 10000 ms more, hence 12500. A sign-in that is
// missing or too late is cut off at 10000.
const LoginPath PATHS[] = {
    {.name = "NoConnection", .prepare = [](auto& game) { game._api = nullptr; }, .answer = "true at 0"},
    {.name = "RefusedDuringTheCall",
     .prepare = [](auto& game) { game._api = std::make_shared<LocalAPI>(); },
     .answer = "false at 0"},
    {.name = "YesWithoutBeingSignedIn",
     .prepare = [](auto& game) { game._api = std::make_shared<ConfusedAPI>(); },
     .answer = "false at 0"},
    {.name = "Refused", .signInAt = 500, .signsIn = false, .answer = "false at 1500"},
    {.name = "NoAnswer", .answer = "true at 10000"},
    {.name = "NoAchievementsService",
     .prepare = [](auto& game) { game._achievements = nullptr; },
     .signInAt = 500,
     .answer = "true at 2500"},
    {.name = "LoadFails", .signInAt = 500, .loadAt = 3000, .loads = false, .answer = "false at 3000"},
    {.name = "LoadComesLate", .signInAt = 500, .loadAt = 15000, .answer = "true at 12500", .isPublished = true},
    {.name = "SignedInAndLoaded", .signInAt = 500, .loadAt = 3000, .answer = "true at 3000", .isPublished = true},
    {.name = "SignInComesLate", .signInAt = 9000, .loadAt = 12000, .answer = "true at 10000", .isPublished = true},
    {.name = "RefusalComesLate", .signInAt = 11000, .signsIn = false, .answer = "true at 10000"},
};

struct GameBaseLoginTest : testing::TestWithParam<LoginPath> {
    test::TestHost host;
    // Members are initialised in this order, so the scripted services are in place before the game
    // below creates its Google services.
    std::shared_ptr<test::ScriptedGameServices> services = test::ScriptedGameServices::install();
    SigningInGame& game = host.launch<SigningInGame>();
    std::string answers;

    void follow(const LoginPath& path) {
        if (path.prepare) {
            path.prepare(game);
        }
        // The timers are set before the login is called, but the clock stands still until the
        // advance, so their delays count from the call. They refer to the path, which outlives
        // them because the advance happens in here.
        TimerGroup script;
        if (path.signInAt != NEVER) {
            script.after(path.signInAt, [&] {
                path.signsIn ? services->signInSucceeded.dispatch() : services->signInFailed.dispatch("no", 1);
            });
        }
        if (path.loadAt != NEVER) {
            script.after(path.loadAt,
                         [&] { path.loads ? services->loadSucceeded.dispatch({}) : services->loadFailed.dispatch(); });
        }
        API::loginMethod([this, start = Clock::milliseconds()](bool success) {
            answers += (success ? "true at " : "false at ") + std::to_string(Clock::milliseconds() - start);
        });
        host.advance(30000);
    }
};

TEST_P(GameBaseLoginTest, AnswersOnceAndPublishesOnlyAFullSuccess) {
    follow(GetParam());
    EXPECT_EQ(answers, GetParam().answer);
    EXPECT_EQ(API::api != nullptr, GetParam().isPublished);
    EXPECT_EQ(API::highscores != nullptr, GetParam().isPublished);
    EXPECT_EQ(API::achievements && API::achievements->getByName("first"), GetParam().isPublished);
}

INSTANTIATE_TEST_SUITE_P(Paths, GameBaseLoginTest, testing::ValuesIn(PATHS), testing::PrintToStringParamName());

// A plain test on a parameterised fixture: it passes in its own path and must not call GetParam,
// which has no value here.
TEST_F(GameBaseLoginTest, LogoutPutsTheLocalServicesInPlaceOfASignedInPlayers) {
    API::logoutMethod();
    EXPECT_EQ(API::api, nullptr);

    follow({.name = "SignedIn", .signInAt = 0, .loadAt = 3000, .answer = ""});
    API::logoutMethod();
    EXPECT_TRUE(std::dynamic_pointer_cast<LocalAPI>(API::api));
    ASSERT_TRUE(std::dynamic_pointer_cast<LocalAchievements>(API::achievements));
    EXPECT_TRUE(API::achievements->getByName("first"));
    // The game's own service keeps its single achievement: filling the local one has neither
    // emptied it nor added to it.
    EXPECT_EQ(game._achievements->achievementsList.size(), 1U);
    EXPECT_EQ(API::highscores, nullptr);
}

} // namespace
} // namespace pm
