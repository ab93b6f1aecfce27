#pragma once

#include "framework/apis/abstracts/AbstractAchievements.hpp"
#include "platform/core/TimerGroup.hpp"
#include "platform/extensions/GameServices.hpp"

namespace pm {

/// Achievements kept by the game-services extension. Without the extension, requests go unanswered.
class GoogleAchievements final : public AbstractAchievements {
public:
    GoogleAchievements();

    Signal<bool>& loadAchievements() override;

    /// Sends complete achievements only, and none twice within ten seconds or in the first ten of a run.
    /// Of several unlocks under way only the first result is seen; a later submission sends the others again.
    SubmitSignal& submitAchievement(std::string_view name = "", double progress = 1) override;

    void showAchievements() override;

private:
    void onLoadSucceeded(std::span<const extensions::Achievement> reported);
    void finishLoad(bool success);
    void finishUnlock(std::string_view id, bool success);

    Connection _loadSucceeded;
    Connection _loadFailed;
    Connection _unlockSucceeded;
    Connection _unlockFailed;
    Connection _viewDismissed;
    TimerGroup _requests;
};

} // namespace pm
