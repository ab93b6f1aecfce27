#pragma once

#include "framework/apis/AchievementData.hpp"
#include "platform/core/Signal.hpp"
#include "platform/core/StringMap.hpp"

#include <deque>
#include <memory>
#include <string_view>

namespace pm {

class AchievementPopupCpu;

/// The base of an achievements service. A request returns the signal on which it will be answered, after the call.
class AbstractAchievements {
public:
    /// The achievement's name after a success, none after a failure.
    using SubmitSignal = Signal<std::optional<std::string_view>>;

    virtual ~AbstractAchievements() = default;

    /// A later record takes over the name or identifier of an earlier one, which stays in the list.
    void addAchievement(std::string_view name, std::optional<std::string> id = std::nullopt);

    /// Fetches the states of the achievements that have been added.
    virtual Signal<bool>& loadAchievements();

    /// A service that decides to send nothing does not answer either.
    virtual SubmitSignal& submitAchievement(std::string_view name = "", double progress = 1);

    /// Opens the service's own view.
    virtual void showAchievements() {}

    /// Announces an unlocked achievement with `popup`, unless the service has a notice of its own.
    void showAchievement(const AchievementData& achievement) const;

    [[nodiscard]] AchievementData* getByName(std::string_view name);

    bool useAPICollection = false;
    bool useAPIPopup = false;
    std::shared_ptr<AchievementPopupCpu> popup;

    /// A deque, so that the lookups can point into it while it grows.
    std::deque<AchievementData> achievementsList;
    StringMap<AchievementData*> achievementsIDsLookup;
    StringMap<AchievementData*> achievementsNamesLookup;

    Signal<bool> onLoadAchievements;
    SubmitSignal onSubmitAchievement;
    Signal<> onOpenAchievements;
    Signal<> onCloseAchievements;

protected:
    [[nodiscard]] AchievementData* getByID(std::string_view id);
};

} // namespace pm
