#pragma once

#include "platform/core/Timer.hpp"
#include "platform/extensions/Adverts.hpp"
#include "platform/extensions/views/AdvertView.hpp"
#include "platform/extensions/views/Overlay.hpp"

namespace pm::extensions {

/// Adverts that need no network: whatever the unit, each is the same card.
class DeviceAdverts final : public Adverts {
public:
    DeviceAdverts(Overlay& overlay, HouseAdvert advert) : _overlay(overlay), _advert(std::move(advert)) {}

    void loadInterstitial(const std::string& unit) override;
    [[nodiscard]] bool isInterstitialReady() const override { return _isReady; }
    void showPendingInterstitial() override;

private:
    void onClosed(Overlay::Choice choice);

    Overlay& _overlay;
    HouseAdvert _advert;
    bool _isReady = false;
    Timer _arrival;
    Connection _view;
};

} // namespace pm::extensions
