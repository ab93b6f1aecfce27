/*
 * Counts launches and events, saves after each count, and then checks through a timer whether the
 * prompt is due. Showing it starts the event count again, and the answer either settles the matter
 * for good or starts the cool-off. Two copies of the history are kept, the current one and the one
 * last read or written, so that after another game has held the store, `catchUp` can add just the
 * difference to that game's counts.
 */
#include "platform/extensions/device/DeviceRatePrompt.hpp"

#include "platform/core/FormatError.hpp"
#include "platform/extensions/device/StoredTime.hpp"
#include "platform/extensions/views/RatePromptView.hpp"
#include "platform/host/System.hpp"

#include <algorithm>
#include <limits>

namespace pm::extensions {
namespace {

constexpr const char* HISTORY_KEY = "history";

/// Counts to the largest that an int holds, and no further.
int added(int count, int more) {
    // Compared by subtraction, as the sum itself could overflow: one below the limit plus 3 gives
    // the limit. `count` must not be negative.
    return more > std::numeric_limits<int>::max() - count ? std::numeric_limits<int>::max() : count + more;
}

/// A wait of no days is over even when the clock has been set back.
bool havePassed(int days, WallClock::Time since) {
    return days <= 0 || WallClock::now() - since >= std::chrono::days(days);
}

} // namespace

// The link is built from `_settings`, since the parameter has been moved from by then; `_settings`
// must stay declared before `_storeLink`.
DeviceRatePrompt::DeviceRatePrompt(Overlay& overlay, RatePromptSettings settings)
    : _overlay(overlay), _settings(std::move(settings)), _storeLink("market://details?id=" + _settings.storeID) {
    load();
    _takeover = DeviceStore::takenOver().add([this] { catchUp(); });
}

void DeviceRatePrompt::useAmazonAppStore() {
    _storeLink = "amzn://apps/android?p=" + _settings.storeID;
}

void DeviceRatePrompt::onLaunch() {
    count(_history.launches);
}

void DeviceRatePrompt::incrementEventCount() {
    count(_history.events);
}

DeviceRatePrompt::History DeviceRatePrompt::historyIn(const DeviceStore& store) {
    try {
        const amf::Value stored = store.get(HISTORY_KEY);
        const amf::Object& history = stored.asObject();
        return {.launches = history["launches"].asInt(),
                .events = history["events"].asInt(),
                .firstLaunch = timeOf(history["firstLaunch"]),
                .postponed = timeOf(history["postponed"]),
                .isSettled = history["isSettled"].asBool()};
    } catch (const FormatError&) {
        return {};
    }
}

void DeviceRatePrompt::load() {
    _history = historyIn(_store);
    _written = _history;
}

void DeviceRatePrompt::save() {
    _store.set(HISTORY_KEY, amf::Object{.members = {{"launches", _history.launches},
                                                    {"events", _history.events},
                                                    {"firstLaunch", storedTime(_history.firstLaunch)},
                                                    {"postponed", storedTime(_history.postponed)},
                                                    {"isSettled", _history.isSettled}}});
    // After a failed write `_written` stays as it was, so the counts not yet stored remain as a
    // difference for `catchUp`.
    if (_store.flush()) {
        _written = _history;
    }
}

void DeviceRatePrompt::catchUp() {
    if (!_store.isBehind()) {
        return;
    }
    DeviceStore stored(STORE_NAME);
    if (stored.isBehind()) {
        return;
    }
    // Each game's counts go on top of the other's. The earliest launch, the latest "later" and an answer for good hold.
    const History other = historyIn(stored);
    // With 5 launches last written, 7 now and 6 in the other game's history, the result is 6 + 2 =
    // 8.
    _history = {.launches = added(other.launches, _history.launches - _written.launches),
                .events = added(other.events, _history.events - _written.events),
                .firstLaunch = std::min(other.firstLaunch, _history.firstLaunch),
                .postponed = std::max(other.postponed, _history.postponed),
                .isSettled = other.isSettled || _history.isSettled};
    _store = std::move(stored);
    save();
}

void DeviceRatePrompt::count(int& counter) {
    if (counter < std::numeric_limits<int>::max()) {
        ++counter;
    }
    save();
    _check.start(0, [this] { showIfDue(); });
}

// Until a first answer, `postponed` lies at the epoch, so the cool-off is long over.
bool DeviceRatePrompt::isDue() const {
    return !_history.isSettled && _history.launches >= _settings.minLaunches &&
           _history.events >= _settings.minEvents && havePassed(_settings.minDays, _history.firstLaunch) &&
           havePassed(_settings.coolOffDays, _history.postponed);
}

void DeviceRatePrompt::showIfDue() {
    if (_view.isConnected() || !isDue()) {
        return;
    }
    // Saved before the view opens, so a run that ends with the prompt open has still used up its
    // events. Were 10 left in `_written`, a merge after a failed save would take 10 from the other
    // game's count.
    _history.events = 0;
    _written.events = 0; // The events counted from now on are the ones that this run adds.
    save();
    _view = _overlay.show(RatePromptView{_settings}, [this](Overlay::Choice choice) { onClosed(choice); });
    promptShown.dispatch();
}

void DeviceRatePrompt::onClosed(Overlay::Choice choice) {
    const bool rates = choice == RatePromptView::RATE_BUTTON;
    // Any choice but the two buttons counts as "later". The answer is saved before the store page
    // opens and the listeners run.
    _history.isSettled = rates || choice == RatePromptView::NEVER_BUTTON;
    _history.postponed = WallClock::now();
    save();

    if (rates) {
        System::openURL(_storeLink);
        rateChosen.dispatch();
    } else if (_history.isSettled) {
        neverChosen.dispatch();
    } else {
        laterChosen.dispatch();
    }
}

} // namespace pm::extensions
