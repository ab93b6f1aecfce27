#pragma once

#include "app/ads/AbstractAds.hpp"
#include "framework/base/GpuGameBase.hpp"

namespace pm {

/// The application object that all editions share: it sets up the services, assets and sound, and shows the first
/// screen.
class PMGame : public GpuGameBase {
public:
    static inline PMGame* pmGame = nullptr;

    PMGame();
    ~PMGame() override;

    void initAds();
    void showAd(bool onlyInter = false);
    void hideAd();

protected:
    void init() override;
    void setupGraphics() override;
    void setupControls() override;
    void setupAssets() override;
    void setupAudio() override;
    void setupScreenManager() override;

    std::unique_ptr<AbstractAds> _ads;
};

} // namespace pm
