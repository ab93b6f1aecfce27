#pragma once

#include "framework/apis/abstracts/AbstractHighscores.hpp"

namespace pm {

/// Leaderboards kept by the game-services extension. Without the extension, requests go unanswered.
class GoogleHighscores final : public AbstractHighscores {
public:
    GoogleHighscores();

    Signal<bool>& submitHighscore(int score = 0, const std::string& boardID = {}) override;
    void showHighscores(const std::string& boardID) override;

private:
    void finishSubmit(bool success);

    Connection _submitSucceeded;
    Connection _submitFailed;
    Connection _viewDismissed;
};

} // namespace pm
