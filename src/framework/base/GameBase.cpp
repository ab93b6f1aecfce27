/*
 * Carries an application from its arrival on the stage to a running screen manager, then keeps
 * that manager sized and updated. The start-up is a chain: a step's method ends by advancing
 * `_setupSequence`, so an override that neither calls its base nor advances the sequence halts
 * everything after it. Once the last step has run, stage signals drive the work, and focus changes
 * silence and restore the audio tracks.
 */
#include "framework/base/GameBase.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/files/FileManager.hpp"
#include "framework/screens/FrameTime.hpp"
#include "framework/sequence/ConditionalStep.hpp"
#include "platform/host/System.hpp"
#include "platform/storage/Location.hpp"

#include <utility>

namespace pm {

GameBase::GameBase(double designedWidth, double designedHeight, double maxWidth, double maxHeight, bool showBlackBars,
                   bool showCorners, bool startsFullScreen)
    : ResizableStage(designedWidth, designedHeight, maxWidth, maxHeight, showBlackBars, showCorners, startsFullScreen),
      isDevEnvironment(FileManager::existsPath(location::inInstallFolder("dev.txt"))) {
    // The object constructed last is the one that `base` names.
    base = this;
}

GameBase::~GameBase() {
    uninstallLoginMethods();
    // Another instance may have taken over `base` since, and its pointer must survive this
    // destructor.
    if (base == this) {
        base = nullptr;
    }
}

// The sequence is defined here and not in the constructor, where virtual calls would not yet reach
// the overrides of a derived class. The login methods go in first, so that the steps can already
// use them.
void GameBase::onAddedToStage() {
    ResizableStage::onAddedToStage();
    installLoginMethods();
    defineSetupSequence();
    _setupSequence.nextStep();
}

void GameBase::defineSetupSequence() {
    const auto addStep = [this](void (GameBase::*step)()) {
        _setupSequence.addStep(std::make_unique<Step>(std::bind_front(step, this)));
    };
    addStep(&GameBase::init);
    addStep(&GameBase::setupAPI);
    // Graphics need the final size, so this step alone hangs on a property of this object,
    // `isScreenSizeSet`.
    _setupSequence.addStep(std::make_unique<ConditionalStep>(
        [this] { setupGraphics(); }, ConditionalStep::Objects{this}, ConditionalStep::Properties{{"isScreenSizeSet"}}));
    addStep(&GameBase::setupControls);
    addStep(&GameBase::setupAssets);
    addStep(&GameBase::setupAudio);
    addStep(&GameBase::setupScreenManager);
}

void GameBase::onScreenSizeSet() {
    _setupSequence.nextStep();
}

void GameBase::init() {
    _setupSequence.nextStep();
}

void GameBase::setupAPI() {
    _setupSequence.nextStep();
}

void GameBase::setupGraphics() {
    _setupSequence.nextStep();
}

void GameBase::setupControls() {
    _setupSequence.nextStep();
}

void GameBase::setupAssets() {
    _setupSequence.nextStep();
}

void GameBase::setupAudio() {
    _setupSequence.nextStep();
}

void GameBase::setupScreenManager() {
    _screenManager = std::make_unique<ScreenManager>();
    _screenManager->loadAssetList = &AssetManager::loadImageList;
    _screenManager->display.startCpu(*this);
    _connections.push_back(_screenManager->display.onAddToCpu.add([this](auto& obj) { onAddToCpu(obj); }));
    _connections.push_back(stage().frameEntered.add([this] { _screenManager->update(); }));
    // The `resize` signal reports later changes only, so the first layout is made by hand. The
    // call is virtual: an override runs here, before the rest of a derived `setupScreenManager()`.
    onResize();
    _connections.push_back(resize.add([this] { onResize(); }));
}

// Needs `_screenManager`. The static sizes are written first, so that its own `onResize()` finds
// the new values.
void GameBase::onResize() {
    ScreenManager::screenWidth = viewport.width;
    ScreenManager::screenHeight = viewport.height;
    _screenManager->display.positionCpu(stageCentre.x, stageCentre.y, scale, scale);
    _screenManager->onResize();
}

void GameBase::onAddToCpu(display::DisplayObject& /*obj*/) {
    relayerBlackBars();
}

void GameBase::addStaticCursor(const Bitmap& bitmap, std::string name, Point hotspot) {
    System::registerCursor(std::move(name), bitmap, hotspot);
}

void GameBase::onDeactivate() {
    ResizableStage::onDeactivate();
    FrameTime::reset();
    // These two tracks forget their long sound, so nothing of it returns with the focus, whereas
    // music and ambient below are paused to be resumed. Each track pointer may be null.
    for (AudioTrack* track : {Audio::sfx.get(), Audio::speech.get()}) {
        if (track) {
            track->stopLongAudio();
        }
    }
    for (AudioTrack* track : {Audio::music.get(), Audio::ambient.get()}) {
        if (track) {
            track->pauseLongAudio();
        }
    }
    Audio::setMasterVolume(0);
}

void GameBase::onReactivate() {
    ResizableStage::onReactivate();
    FrameTime::reset();
    // Raised from 0 before the tracks resume, so that their sounds start at an audible level.
    Audio::setMasterVolume(1);
    for (AudioTrack* track : {Audio::music.get(), Audio::ambient.get()}) {
        if (track) {
            track->resumeLongAudio();
        }
    }
}

} // namespace pm
