/*
 * Keeps the list of achievements with one lookup by name and one by identifier, and announces
 * unlocked ones; the load and submit requests throw here, so a concrete service must override
 * them.
 */
#include "framework/apis/abstracts/AbstractAchievements.hpp"

#include "framework/apis/AchievementPopupCpu.hpp"
#include "framework/apis/abstracts/AbstractImplementationError.hpp"
#include "platform/core/Lookup.hpp"

#include <utility>

namespace pm {

void AbstractAchievements::addAchievement(std::string_view name, std::optional<std::string> id) {
    achievementsList.push_back({.id = std::move(id), .name = std::string(name)});
    AchievementData& record = achievementsList.back();
    achievementsNamesLookup[record.name] = &record;
    // A record without an identifier gets no entry here, so `getByID` cannot find it and only its
    // name leads to it.
    if (record.id) {
        achievementsIDsLookup[*record.id] = &record;
    }
}

Signal<bool>& AbstractAchievements::loadAchievements() {
    throw AbstractImplementationError("AbstractAchievements.loadAchievements");
}

AbstractAchievements::SubmitSignal& AbstractAchievements::submitAchievement(std::string_view /*name*/,
                                                                            double /*progress*/) {
    throw AbstractImplementationError("AbstractAchievements.submitAchievement");
}

void AbstractAchievements::showAchievement(const AchievementData& achievement) const {
    // Only complete progress is announced: 0.5 shows nothing, 1 does. A missing popup is accepted
    // and means silence.
    if (!useAPIPopup && achievement.progress >= 1 && popup) {
        popup->display(achievement.name);
    }
}

AchievementData* AbstractAchievements::getByName(std::string_view name) {
    return valueOr(achievementsNamesLookup, name, nullptr);
}

AchievementData* AbstractAchievements::getByID(std::string_view id) {
    return valueOr(achievementsIDsLookup, id, nullptr);
}

} // namespace pm
