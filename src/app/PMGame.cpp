/*
 * Sets the game up in steps and passes advert calls on to the advert object. `init` and the steps
 * for controls, assets and audio each end by calling `_setupSequence.nextStep()`, without which
 * the sequence would not be moved on from here. The steps for graphics and the screen manager
 * extend those of the base class, and the latter pushes the loading screen.
 */
#include "app/PMGame.hpp"

#include "app/PMConfig.hpp"
#include "app/ads/AdMobAds.hpp"
#include "app/audio/PMSfx.hpp"
#include "app/screens/LoadingScreen.hpp"
#include "framework/assets/AssetManager.hpp"
#include "framework/assets/sources/FileAssetSource.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/control/ControlManager.hpp"
#include "framework/control/MouseControlManager.hpp"
#include "framework/flan/control/FlAnClick.hpp"
#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/maths/Vector2D.hpp"
#include "framework/save/LocalStoreSaveMethod.hpp"
#include "framework/save/SaveManager.hpp"
#include "framework/texture/TextureManager.hpp"
#include "framework/utils/CryptInt.hpp"
#include "platform/extensions/Analytics.hpp"
#include "platform/host/System.hpp"

namespace pm {
namespace {

// Design units.
constexpr double DESIGNED_WIDTH = 1280;
constexpr double DESIGNED_HEIGHT = 720;
// At the designed width of 1280, this allows shapes from 16:9 (720 high) to 4:3 (960 high).
constexpr double MAX_HEIGHT = 960;

constexpr std::size_t POOLED_VECTORS = 10000;

// `create` comes before `instance`, which may still answer null. The tracker is then null too, and
// `PMConfig::screenview` reports nothing.
void startTracker() {
    extensions::Analytics::create(std::string(settings::ANALYTICS_PROPERTY));
    PMConfig::tracker = extensions::Analytics::instance();
    if (PMConfig::tracker) {
        PMConfig::tracker->set("appName", "Pitchmoor");
        PMConfig::tracker->set("appVersion", System::applicationVersion());
        PMConfig::tracker->addDeviceDescription();
    }
}

} // namespace

PMGame::PMGame()
    : GpuGameBase(DESIGNED_WIDTH, DESIGNED_HEIGHT, DESIGNED_WIDTH, MAX_HEIGHT, /*showBlackBars=*/false,
                  /*showCorners=*/false, /*startsFullScreen=*/false),
      _ads(std::make_unique<AdMobAds>()) {
    // Published for code that reaches the game through this global; the destructor clears it
    // again.
    pmGame = this;
    System::hideCursor();
}

PMGame::~PMGame() {
    pmGame = nullptr;
    // The tracker is a plain pointer that owns nothing, so it is reset here rather than left to
    // outlast the game.
    PMConfig::tracker = nullptr;
}

// Like the other two advert calls, this does nothing if there is no advert object.
void PMGame::initAds() {
    if (_ads) {
        _ads->initAds();
    }
}

void PMGame::showAd(bool onlyInter) {
    if (_ads) {
        _ads->showAd(onlyInter);
    }
}

void PMGame::hideAd() {
    if (_ads) {
        _ads->hideAd();
    }
}

void PMGame::init() {
    // English stands in when none of the available languages is matched.
    PMConfig::LANG = Localisation::getLanguage(PMConfig::AVAILABLE_LANGS).value_or(Localisation::LANG_EN);
    System::setIdleMode(IdleMode::KEEP_AWAKE);
    startTracker();

    // The classes are registered before the sequence moves on, so that later steps can read
    // animations, assets and saves that contain them.
    FlAnFormatter::registerClasses();
    AssetManager::registerClasses();
    CryptInt::registerClass();

    Vector2D::fillPool(POOLED_VECTORS);
    ControlManager::init(stage(), /*mouse=*/true, /*keyboard=*/true, /*gameInput=*/false);
    SaveManager::saveMethod = std::make_unique<LocalStoreSaveMethod>();
    // Comes last, so that the next step finds the tracker, the controls and the save method in
    // place.
    _setupSequence.nextStep();
}

void PMGame::setupGraphics() {
    // Set before the base class sets up the graphics, so that it already holds while that runs.
    gpu::Layer::handleLostContext = true;
    GpuGameBase::setupGraphics();
}

void PMGame::setupControls() {
    MouseControlManager::mouseEnabled = true;
    FlAnClick::touchMode = true;
    System::setMultitouchMode(MultitouchMode::TOUCH_POINT);
    _setupSequence.nextStep();
}

void PMGame::setupAssets() {
    AssetManager::setAssetSource(std::make_unique<FileAssetSource>("assets/"));
    // Each type of asset has a folder of its own; the default texture type below goes with the
    // "png" one.
    AssetManager::addAssetTypeSource("amf", "amf/");
    AssetManager::addAssetTypeSource("png", "png/");
    AssetManager::addAssetTypeSource("xml", "xml/");
    TextureManager::scale = 1;
    TextureManager::defaultTextureType = TextureManager::TEXTURE_TYPE_PNG;
    _setupSequence.nextStep();
}

void PMGame::setupAudio() {
    Audio::music = std::make_unique<AudioTrack>();
    // Only the effects track is given a sound library; the others start without one.
    Audio::sfx = std::make_unique<AudioTrack>(std::make_shared<PMSfx>());
    Audio::speech = std::make_unique<AudioTrack>();
    Audio::ambient = std::make_unique<AudioTrack>();
    Audio::video = std::make_unique<AudioTrack>();
    _setupSequence.nextStep();
}

void PMGame::setupScreenManager() {
    // The base class goes first, because the push below needs `_screenManager`.
    GpuGameBase::setupScreenManager();
    _screenManager->pushScreen(std::make_shared<LoadingScreen>());
}

} // namespace pm
