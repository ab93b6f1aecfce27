#pragma once

#include "platform/core/Signal.hpp"

#include <span>
#include <string>

namespace pm {

/// The base of a leaderboard service. A request returns the signal on which it will be answered, after the call.
class AbstractHighscores {
public:
    virtual ~AbstractHighscores() = default;

    virtual Signal<bool>& submitHighscore(int score = 0, const std::string& boardID = {});

    /// Opens the service's own view of a board.
    virtual void showHighscores(const std::string& /*boardID*/) {}

    bool usesNativeDisplay = false;
    int scoreDecimalPlaces = 0;

    Signal<std::span<const int>> onLoadHighscores;
    Signal<std::span<const std::string>> onLoadHighscoreBoards;
    Signal<bool> onSubmitHighscore;
    Signal<> onOpenLeaderboard;
    Signal<> onCloseLeaderboard;
};

} // namespace pm
