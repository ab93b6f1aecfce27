#pragma once

#include "framework/apis/abstracts/AbstractAchievements.hpp"
#include "platform/core/TimerGroup.hpp"

namespace pm {

/// The achievements of a player who is signed out: their progress is kept in a store on the device.
class LocalAchievements final : public AbstractAchievements {
public:
    explicit LocalAchievements(std::string name = "achievementsData");

    Signal<bool>& loadAchievements() override;

    /// Any progress is stored, also one lower than before.
    SubmitSignal& submitAchievement(std::string_view name = "", double progress = 1) override;

private:
    std::string _name;
    TimerGroup _answers;
};

} // namespace pm
