/*
 * Empty defaults, so that an edition overrides only what it needs.
 */
#include "app/ads/AbstractAds.hpp"

namespace pm {

void AbstractAds::initAds() {}

void AbstractAds::showAd(bool /*onlyInter*/) {}

void AbstractAds::hideAd() {}

} // namespace pm
