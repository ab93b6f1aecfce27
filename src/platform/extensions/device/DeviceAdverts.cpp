/*
 * Shows one fixed card: a load sets a ready flag through a timer, and closing the card reports
 * back by signals.
 */
#include "platform/extensions/device/DeviceAdverts.hpp"

#include "platform/host/System.hpp"

namespace pm::extensions {

void DeviceAdverts::loadInterstitial(const std::string& /*unit*/) {
    _arrival.start(0, [this] { _isReady = true; });
}

void DeviceAdverts::showPendingInterstitial() {
    // One load allows one show; with none ready, the call does nothing.
    if (std::exchange(_isReady, false)) {
        _view = _overlay.show(AdvertView{_advert}, [this](Overlay::Choice choice) { onClosed(choice); });
    }
}

void DeviceAdverts::onClosed(Overlay::Choice choice) {
    if (choice == AdvertView::VISIT_BUTTON) {
        System::openURL(_advert.link);
        leftApplication.dispatch();
    }
    screenDismissed.dispatch();
}

} // namespace pm::extensions
