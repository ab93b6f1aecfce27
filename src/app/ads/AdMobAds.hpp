#pragma once

#include "app/ads/AbstractAds.hpp"
#include "platform/core/Connection.hpp"

namespace pm {

/// Interstitial adverts: of the requests that find one ready, the first and every fifth after it shows it.
class AdMobAds final : public AbstractAds {
public:
    void initAds() override;
    void showAd(bool onlyInter = false) override;

private:
    /// The requests so far that found an advert ready, less one.
    int _adCount = -1;

    Connection _dismissed;
    Connection _leftApplication;
};

} // namespace pm
