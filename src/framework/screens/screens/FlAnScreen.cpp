/*
 * Shows one animation as a screen. load() declares the atlas, enterStart() builds the player and
 * the click control on it, update() handles clicks before it draws, and exitFinish() takes both
 * down.
 */
#include "framework/screens/screens/FlAnScreen.hpp"

#include "framework/flan/player/FlAnPlayerController.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/host/System.hpp"

#include <utility>

namespace pm {

// The default for _subName reads the member _name, since the parameter has been moved from by
// then; _name must therefore stay declared before _subName.
FlAnScreen::FlAnScreen(std::string name, std::optional<AtlasPrefixes> prefixes, std::optional<std::string> subName)
    : _name(std::move(name)),
      _subName(std::move(subName).value_or(_name)),
      _prefixes(std::move(prefixes).value_or(AtlasPrefixes{"i"})) {}

void FlAnScreen::load() {
    // Both declarations come before the base call, which may run through the whole load at once.
    addAtlasToAdd(_name, assetPath(), _prefixes);
    addAtlasToLoad(_name);
    GpuScreen::load();
}

void FlAnScreen::enterStart(AbstractScreen* oldScreen) {
    GpuScreen::enterStart(oldScreen);
    _flAnPlayer = std::make_unique<FlAnPlayer>(assetPath() + ".amf", _name, _prefixes.empty() ? "" : _prefixes.front());
    graphic->addChild(_flAnPlayer->graphic);
    _flAnClick = std::make_unique<FlAnClick>(_flAnPlayer.get(), gpu::Layer::current()->nativeStage());
}

void FlAnScreen::exitFinish(AbstractScreen* newScreen) {
    GpuScreen::exitFinish(newScreen);
    // The click control was given a plain pointer to the player, so it goes first.
    _flAnClick.reset();

    // A screen that is dismissed while it loads has never entered.
    if (_flAnPlayer) {
        _flAnPlayer->graphic->removeFromParent();
        _flAnPlayer.reset();
    }
}

void FlAnScreen::update() {
    if (!isRunning) {
        return;
    }
    // Each update starts from the automatic cursor, so a cursor chosen in an earlier update does
    // not stick.
    FlAnClick::mouseCursor = System::CURSOR_AUTO;
    updateFlAnClicks();

    // A click may have taken the user to another screen, and this one's player with it.
    if (_flAnPlayer) {
        renderFlAnPlayers();
    }
    if (System::cursor() != FlAnClick::mouseCursor) {
        System::setCursor(FlAnClick::mouseCursor);
    }
    FlAnPlayerController::timeStep();
}

void FlAnScreen::updateFlAnClicks() {
    _flAnClick->update();
}

void FlAnScreen::renderFlAnPlayers() {
    _flAnPlayer->render();
}

} // namespace pm
