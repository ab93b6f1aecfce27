#pragma once

#include "platform/core/Signal.hpp"
#include "platform/extensions/Extension.hpp"

#include <span>
#include <string>

namespace pm::extensions {

/// An achievement as the game service reports it.
struct Achievement {
    enum class State { UNLOCKED = 0, REVEALED = 1, HIDDEN = 2 };
    enum class Type { STANDARD = 0, INCREMENTAL = 1 };

    std::string id;
    State state = State::REVEALED;
    Type type = Type::STANDARD;
    int currentSteps = 0;
    int totalSteps = 0;
};

/// Sign-in, achievements, leaderboards, and the service's own views of them.
/// Each request is answered by one of the events declared below it.
class GameServices : public Extension<GameServices> {
public:
    virtual void signIn() = 0;
    Signal<> signInSucceeded;
    Signal<const std::string& /*reason*/, int /*errorID*/> signInFailed;
    Signal<> signedOut;

    virtual void loadAchievements() = 0;
    Signal<std::span<const Achievement>> loadSucceeded;
    Signal<> loadFailed;

    virtual void unlockAchievement(const std::string& id) = 0;
    Signal<const std::string& /*id*/> unlockSucceeded;
    Signal<const std::string& /*id*/> unlockFailed;

    virtual void submitScore(const std::string& boardID, int score) = 0;
    Signal<> submitSucceeded;
    Signal<> submitFailed;

    virtual void showAchievements() = 0;
    Signal<> achievementsViewDismissed;

    virtual void showLeaderboard(const std::string& boardID) = 0;
    Signal<> leaderboardViewDismissed;
};

} // namespace pm::extensions
