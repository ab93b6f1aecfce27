/*
 * Shows the loading animation over a plain backdrop and then hands over to the play screen in two
 * timed steps. Once entry has finished, the adverts start after 10 ms, and 20 ms later the screen
 * is replaced. Both steps share one timer, so leaving the screen cancels whichever is pending.
 */
#include "app/screens/LoadingScreen.hpp"

#include "app/Atlases.hpp"
#include "app/PMConfig.hpp"
#include "app/PMGame.hpp"
#include "app/screens/GameScreen.hpp"
#include "app/screens/LoginTransition.hpp"

namespace pm {
namespace {

constexpr int BACKDROP_PIXELS = 100;
// At one unit a pixel, 100 pixels become 20,000 units a side.
constexpr double BACKDROP_SCALE = 200;
constexpr Point BACKDROP_POSITION{-1000, -1000};
constexpr Point SCREEN_OFFSET{-2, -21};

constexpr int ADS_DELAY_MS = 10;
constexpr int GAME_DELAY_MS = 20;

} // namespace

LoadingScreen::LoadingScreen()
    : FlAnScreen(atlases::LOADING, AtlasPrefixes{"lod"}, "loading" + PMConfig::LANG_UNDERSCORE) {
    shouldLoad = true;
}

void LoadingScreen::enterStart(AbstractScreen* oldScreen) {
    FlAnScreen::enterStart(oldScreen);
    atlases::requireLoaded(atlases::LOADING);

    _tex = gpu::Texture::fromColor(BACKDROP_PIXELS, BACKDROP_PIXELS);
    const auto backdrop = std::make_shared<gpu::Image>(_tex);
    backdrop->scaleX = backdrop->scaleY = BACKDROP_SCALE;
    backdrop->setPosition(BACKDROP_POSITION);
    // Index 0 puts the backdrop behind the animation.
    graphic->addChildAt(backdrop, 0);
    graphic->setPosition(graphic->position() + SCREEN_OFFSET);
}

void LoadingScreen::enterFinish(AbstractScreen* oldScreen) {
    FlAnScreen::enterFinish(oldScreen);
    _next.start(ADS_DELAY_MS, [this] { startAds(); });
}

void LoadingScreen::exitFinish(AbstractScreen* newScreen) {
    FlAnScreen::exitFinish(newScreen);
    _next.cancel();
    // The texture exists only once enterStart() has run.
    if (_tex) {
        _tex->dispose();
    }
}

void LoadingScreen::startAds() {
    PMGame::pmGame->initAds();
    _next.start(GAME_DELAY_MS, [this] { startGame(); });
}

void LoadingScreen::startGame() {
    // The overlap keeps this screen up while the play screen loads.
    screenManager->replaceScreen(std::make_shared<GameScreen>(), std::make_unique<LoginTransition>(),
                                 /*showScreen=*/true, /*overlap=*/true);
}

} // namespace pm
