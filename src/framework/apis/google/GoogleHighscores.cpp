/*
 * Submits scores to the game-services extension and opens its leaderboards. A submission attaches
 * to both result signals and then sends the score during the call, without a timer. Whichever
 * result arrives goes to `finishSubmit`, which answers on `onSubmitHighscore`.
 */
#include "framework/apis/google/GoogleHighscores.hpp"

#include "platform/core/Diagnostics.hpp"
#include "platform/extensions/GameServices.hpp"

namespace pm {

using extensions::GameServices;

GoogleHighscores::GoogleHighscores() {
    usesNativeDisplay = true;
}

Signal<bool>& GoogleHighscores::submitHighscore(int score, const std::string& boardID) {
    if (GameServices* services = GameServices::instance()) {
        _submitSucceeded = services->submitSucceeded.add([this] { finishSubmit(true); });
        _submitFailed = services->submitFailed.add([this] { finishSubmit(false); });
        services->submitScore(boardID, score);
    }
    return onSubmitHighscore;
}

void GoogleHighscores::finishSubmit(bool success) {
    // Both go before the dispatch: a listener that submits again from there makes new connections,
    // which a later disconnect would cut.
    _submitSucceeded.disconnect();
    _submitFailed.disconnect();
    Diagnostics::print(success ? "[GoogleHighscores.onSubmitScoreSucceeded]"
                               : "[GoogleHighscores.onSubmitScoreFailed]");
    onSubmitHighscore.dispatch(success);
}

void GoogleHighscores::showHighscores(const std::string& boardID) {
    if (GameServices* services = GameServices::instance()) {
        // Attached before the view opens, so that its dismissal cannot be missed.
        _viewDismissed = services->leaderboardViewDismissed.addOnce([this] { onCloseLeaderboard.dispatch(); });
        services->showLeaderboard(boardID);
        onOpenLeaderboard.dispatch();
    }
}

} // namespace pm
