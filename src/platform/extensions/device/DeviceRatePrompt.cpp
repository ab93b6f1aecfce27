#include "platform/extensions/device/DeviceRatePrompt.hpp"

#include "platform/core/FormatError.hpp"
#include "platform/extensions/device/StoredTime.hpp"
#include "platform/extensions/views/RatePromptView.hpp"
#include "platform/host/System.hpp"

namespace pm::extensions {
namespace {

constexpr const char* HISTORY_KEY = "history";

/// A wait of no days is over even when the clock has been set back.
bool havePassed(int days, WallClock::Time since) {
    return days <= 0 || WallClock::now() - since >= std::chrono::days(days);
}

} // namespace

DeviceRatePrompt::DeviceRatePrompt(Overlay& overlay, RatePromptSettings settings)
    : _overlay(overlay), _settings(std::move(settings)), _storeLink("market://details?id=" + _settings.storeID) {
    load();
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

void DeviceRatePrompt::load() {
    try {
        const amf::Value stored = _store.get(HISTORY_KEY);
        const amf::Object& history = stored.asObject();
        _history = {.launches = history["launches"].asInt(),
                    .events = history["events"].asInt(),
                    .firstLaunch = timeOf(history["firstLaunch"]),
                    .postponed = timeOf(history["postponed"]),
                    .isSettled = history["isSettled"].asBool()};
    } catch (const FormatError&) {
        _history = {}; // There is none yet, or it is garbled.
    }
}

void DeviceRatePrompt::save() {
    _store.set(HISTORY_KEY, amf::Object{.members = {{"launches", _history.launches},
                                                    {"events", _history.events},
                                                    {"firstLaunch", storedTime(_history.firstLaunch)},
                                                    {"postponed", storedTime(_history.postponed)},
                                                    {"isSettled", _history.isSettled}}});
    _store.flush();
}

void DeviceRatePrompt::count(int& counter) {
    if (counter < std::numeric_limits<int>::max()) {
        ++counter;
    }
    save();
    _check.start(0, [this] { showIfDue(); });
}

bool DeviceRatePrompt::isDue() const {
    return !_history.isSettled && _history.launches >= _settings.minLaunches &&
           _history.events >= _settings.minEvents && havePassed(_settings.minDays, _history.firstLaunch) &&
           havePassed(_settings.coolOffDays, _history.postponed);
}

void DeviceRatePrompt::showIfDue() {
    if (_view.isConnected() || !isDue()) {
        return;
    }
    _history.events = 0;
    save();
    _view = _overlay.show(RatePromptView{_settings}, [this](Overlay::Choice choice) { onClosed(choice); });
    promptShown.dispatch();
}

void DeviceRatePrompt::onClosed(Overlay::Choice choice) {
    const bool rates = choice == RatePromptView::RATE_BUTTON;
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
