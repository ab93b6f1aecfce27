#pragma once

#include "framework/apis/abstracts/AbstractAchievements.hpp"
#include "platform/core/TimerGroup.hpp"

#include <set>

namespace pm {

/// The achievements of a player who is signed out: their progress is kept in a store on the device. A submission writes
/// its own achievement's progress; what could not be written while another game saved there is written once this run
/// takes over, where it is higher than what that game stored.
class LocalAchievements final : public AbstractAchievements {
public:
    explicit LocalAchievements(std::string name = "achievementsData");

    Signal<bool>& loadAchievements() override;

    /// Any progress is stored, also one lower than before.
    SubmitSignal& submitAchievement(std::string_view name = "", double progress = 1) override;

private:
    void catchUp();

    std::string _name;
    TimerGroup _answers;
    std::set<const AchievementData*> _wonWhileBehind; ///< Records whose submission could not be written.
    Connection _takeover;
};

} // namespace pm
