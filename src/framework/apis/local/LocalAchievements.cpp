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

LocalAchievements::LocalAchievements(std::string name) : _name(std::move(name)) {
    _takeover = DeviceStore::takenOver().add([this] { catchUp(); });
}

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
        store.set(storeKey(*record), progress);
        if (store.flush()) {
            _wonWhileBehind.erase(record);
        } else if (store.isBehind()) {
            _wonWhileBehind.insert(record);
        }
        showAchievement(*record);
        _answers.after(ANSWER_DELAY_MS, [this, record] { onSubmitAchievement.dispatch(record->name); });
    }
    return onSubmitAchievement;
}

void LocalAchievements::catchUp() {
    if (_wonWhileBehind.empty()) {
        return;
    }
    DeviceStore store(_name);
    if (store.isBehind()) {
        return;
    }
    // On top of what the other game stored: the higher progress of each.
    for (const AchievementData* record : _wonWhileBehind) {
        const amf::Value stored = store.get(storeKey(*record));
        if (record->progress > (stored.isNumber() ? stored.asNumber() : 0)) {
            store.set(storeKey(*record), record->progress);
        }
    }
    if (store.flush()) {
        _wonWhileBehind.clear();
    }
}

} // namespace pm
