#include "framework/apis/local/LocalAchievements.hpp"

#include "platform/storage/DeviceStore.hpp"

#include <utility>

namespace pm {
namespace {

/// Lets the caller attach to the signal that it is given.
constexpr int ANSWER_DELAY_MS = 10;

/// Records without an identifier go by their names, or they would all share one entry.
const std::string& storeKey(const AchievementData& record) {
    return record.id ? *record.id : record.name;
}

} // namespace

LocalAchievements::LocalAchievements(std::string name) : _name(std::move(name)) {}

Signal<bool>& LocalAchievements::loadAchievements() {
    DeviceStore store(_name);
    for (AchievementData& record : achievementsList) {
        if (const amf::Value stored = store.get(storeKey(record)); stored.isNumber()) {
            record.progress = stored.asNumber();
        }
    }
    store.flush();
    _answers.after(ANSWER_DELAY_MS, [this] { onLoadAchievements.dispatch(true); });
    return onLoadAchievements;
}

AbstractAchievements::SubmitSignal& LocalAchievements::submitAchievement(std::string_view name, double progress) {
    if (AchievementData* record = getByName(name)) {
        record->progress = progress;
        DeviceStore store(_name);
        // What could not be saved while another game wrote here goes on top of what that game stored.
        for (const AchievementData& other : achievementsList) {
            const amf::Value stored = store.get(storeKey(other));
            if (other.progress > (stored.isNumber() ? stored.asNumber() : 0)) {
                store.set(storeKey(other), other.progress);
            }
        }
        store.set(storeKey(*record), progress);
        store.flush();
        showAchievement(*record);
        _answers.after(ANSWER_DELAY_MS, [this, record] { onSubmitAchievement.dispatch(record->name); });
    }
    return onSubmitAchievement;
}

} // namespace pm
