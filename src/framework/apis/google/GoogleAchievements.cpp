/*
 * Loads, unlocks and shows achievements through the game-services extension. A load or unlock
 * attaches to the extension's result signals, sends its call from a timer and returns the signal
 * for the answer. The results update the records, which are found by identifier, then detach and
 * dispatch. `updateTimestamp` ties a submission to its result: it is set on sending and cleared
 * when the result arrives.
 */
#include "framework/apis/google/GoogleAchievements.hpp"

namespace pm {
namespace {

using extensions::Achievement;
using extensions::GameServices;

constexpr int REQUEST_DELAY_MS = 10;
constexpr int RESEND_GUARD_MS = 10000;

void applyReport(const Achievement& reported, AchievementData& record) {
    using enum Achievement::State;
    // A state other than these three leaves the record as it was.
    if (reported.state == UNLOCKED || reported.state == REVEALED || reported.state == HIDDEN) {
        record.isHidden = reported.state == HIDDEN;
        record.progress = reported.state == UNLOCKED ? 1 : 0;
    }
    // An incremental achievement that is not complete gets its share of the steps: 3 of 10 gives
    // 0.3. The cast keeps the fraction, and the check of `totalSteps` rules out a division by
    // zero.
    if (reported.type == Achievement::Type::INCREMENTAL && record.progress != 1 && reported.totalSteps > 0) {
        record.progress = static_cast<double>(reported.currentSteps) / reported.totalSteps;
    }
}

} // namespace

GoogleAchievements::GoogleAchievements() {
    useAPICollection = true;
    // With this set, `showAchievement` leaves the notice to the service.
    useAPIPopup = true;
}

Signal<bool>& GoogleAchievements::loadAchievements() {
    if (GameServices* services = GameServices::instance()) {
        _loadSucceeded = services->loadSucceeded.add([this](auto reported) { onLoadSucceeded(reported); });
        _loadFailed = services->loadFailed.add([this] { finishLoad(false); });
        _requests.after(REQUEST_DELAY_MS, [services] { services->loadAchievements(); });
    }
    return onLoadAchievements;
}

void GoogleAchievements::onLoadSucceeded(std::span<const Achievement> reported) {
    for (const Achievement& achievement : reported) {
        // A reported achievement that was never added here is skipped.
        if (AchievementData* record = getByID(achievement.id)) {
            applyReport(achievement, *record);
        }
    }
    finishLoad(true);
}

void GoogleAchievements::finishLoad(bool success) {
    _loadSucceeded.disconnect();
    _loadFailed.disconnect();
    onLoadAchievements.dispatch(success);
}

AbstractAchievements::SubmitSignal& GoogleAchievements::submitAchievement(std::string_view name, double progress) {
    GameServices* services = GameServices::instance();
    AchievementData* record = getByName(name);
    const std::int64_t now = Clock::milliseconds();
    // Sent at 15000 ms, a record is due again after 25000, unless a result clears its timestamp
    // sooner.
    const bool isDue = record && record->progress != 1 && now - record->updateTimestamp > RESEND_GUARD_MS;
    if (services && isDue && progress == 1) {
        // The progress waits here until the service confirms it; `finishUnlock` then copies it to
        // `progress`.
        record->possibleProgress = 1;
        record->updateTimestamp = now;
        _unlockSucceeded = services->unlockSucceeded.add([this](const std::string& id) { finishUnlock(id, true); });
        _unlockFailed = services->unlockFailed.add([this](const std::string& id) { finishUnlock(id, false); });
        _requests.after(REQUEST_DELAY_MS,
                        [services, id = record->id.value_or("")] { services->unlockAchievement(id); });
    }
    return onSubmitAchievement;
}

void GoogleAchievements::finishUnlock(std::string_view id, bool success) {
    // Detached before the dispatch below, so that a listener which submits again from there keeps
    // its new connections.
    _unlockSucceeded.disconnect();
    _unlockFailed.disconnect();

    AchievementData* record = getByID(id);
    if (record) {
        // After a failure, a new submission need not wait for the guard time to pass.
        record->updateTimestamp = 0;
    }
    if (record && success) {
        record->progress = record->possibleProgress;
        showAchievement(*record);
        onSubmitAchievement.dispatch(record->name);
    } else {
        // A success for an identifier that has no record is answered like a failure.
        onSubmitAchievement.dispatch(std::nullopt);
    }
}

void GoogleAchievements::showAchievements() {
    if (GameServices* services = GameServices::instance()) {
        _viewDismissed = services->achievementsViewDismissed.addOnce([this] { onCloseAchievements.dispatch(); });
        services->showAchievements();
        onOpenAchievements.dispatch();
    }
}

} // namespace pm
