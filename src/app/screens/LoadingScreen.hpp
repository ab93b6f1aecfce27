#pragma once

#include "framework/screens/screens/FlAnScreen.hpp"
#include "platform/core/Timer.hpp"

namespace pm {

/// The first screen: shows the loading animation, starts the adverts, and replaces itself by the play screen.
class LoadingScreen final : public FlAnScreen {
public:
    LoadingScreen();

    void enterStart(AbstractScreen* oldScreen) override;
    void enterFinish(AbstractScreen* oldScreen) override;
    void exitFinish(AbstractScreen* newScreen) override;

private:
    void startAds();
    void startGame();

    gpu::TexturePtr _tex; ///< The backdrop.
    Timer _next;
};

} // namespace pm
