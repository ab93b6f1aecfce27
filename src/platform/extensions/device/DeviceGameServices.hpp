#pragma once

#include "platform/core/TimerGroup.hpp"
#include "platform/extensions/GameServices.hpp"
#include "platform/extensions/views/AchievementsView.hpp"
#include "platform/extensions/views/LeaderboardView.hpp"
#include "platform/extensions/views/Overlay.hpp"
#include "platform/storage/DeviceStore.hpp"

#include <set>

namespace pm::extensions {

/// A game service that needs no account: it keeps the unlocks and each board's best scores on the device.
/// What cannot be written there is answered as a failure, though the views show it for the rest of the run. What
/// another game on the same device wrote meanwhile is kept: once this run takes over, its unlocks and scores are added
/// to it and written.
class DeviceGameServices final : public GameServices {
public:
    /// The catalogue lists the achievements that there are, in the order in which they are shown.
    DeviceGameServices(Overlay& overlay, std::vector<Award> catalogue);

    void signIn() override;
    void loadAchievements() override;
    void unlockAchievement(const std::string& id) override;
    void submitScore(const std::string& boardID, int score) override;
    void showAchievements() override;
    void showLeaderboard(const std::string& boardID) override;

private:
    [[nodiscard]] bool unlock(const std::string& id);
    [[nodiscard]] bool enter(const std::string& boardID, int score);
    [[nodiscard]] std::vector<BoardEntry> entriesOf(const std::string& boardID) const;
    /// While the store is behind, reads it again, and once that may be written, writes this run's on top.
    void catchUp();
    void show(Overlay::View view, Signal<>& dismissed);

    static constexpr const char* STORE_NAME = "gameServices";

    Overlay& _overlay;
    std::vector<Award> _awards;
    DeviceStore _store{STORE_NAME};
    std::set<std::string> _boardsPosted; ///< The boards that this run has entered a score on.
    bool _areUnlocksSaved = true;
    TimerGroup _answers;
    std::vector<Connection> _views;
    Connection _takeover;
};

} // namespace pm::extensions
