#pragma once

namespace pm {

/// The adverts of an edition. This base shows none.
class AbstractAds {
public:
    virtual ~AbstractAds() = default;

    virtual void initAds();
    virtual void showAd(bool onlyInter = false);
    virtual void hideAd();
};

} // namespace pm
