/*
 * Requests an interstitial ahead of time and shows one on some of the requests that find it ready.
 * initAds has to run first: it creates the service, asks for the first advert and connects two
 * signals that ask for the next. showAd leaves the count alone while no advert is ready.
 */
#include "app/ads/AdMobAds.hpp"

#include "app/PMConfig.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/extensions/Adverts.hpp"

namespace pm {
namespace {

using extensions::Adverts;

constexpr int REQUESTS_PER_ADVERT = 5;

void requestInterstitial() {
    Adverts::instance()->loadInterstitial(PMConfig::ADMOB_INTER);
}

} // namespace

void AdMobAds::initAds() {
    if (!Adverts::isSupported()) {
        return;
    }
    Diagnostics::print("Init AdMob ", PMConfig::ADMOB_INTER);
    Adverts::create(PMConfig::ADMOB_INTER);
    Adverts* adverts = Adverts::instance();
    // A device may offer the service and still give no adverts; then no play again shows one.
    if (!adverts) {
        return;
    }
    _dismissed = adverts->screenDismissed.add(requestInterstitial);
    _leftApplication = adverts->leftApplication.add(requestInterstitial);
    requestInterstitial();
}

void AdMobAds::showAd(bool /*onlyInter*/) {
    Adverts* adverts = Adverts::instance();
    if (!adverts || !adverts->isInterstitialReady()) {
        return;
    }
    Diagnostics::print("Show AdMob");
    // From -1, the first ready request makes the count 0 and shows; 1 to 4 pass, and 5 shows
    // again.
    if (++_adCount % REQUESTS_PER_ADVERT == 0) {
        Diagnostics::print("Show Ad");
        adverts->showPendingInterstitial();
        PMConfig::screenview("InterstitialScreen");
    }
}

} // namespace pm
