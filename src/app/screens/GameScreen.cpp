#include "app/screens/GameScreen.hpp"

#include "app/Atlases.hpp"
#include "app/PMConfig.hpp"
#include "app/game/WorldBodies.hpp"
#include "framework/base/GameBase.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "platform/host/Keys.hpp"
#include "platform/storage/DeviceStore.hpp"

#include <cmath>

namespace pm {
namespace {

// The spring that brings the screen back after a kick's jolt, per frame.
constexpr double SHAKE_STIFFNESS = 0.7;
constexpr double SHAKE_DAMPING = 0.85;

/// Design units, and design units a frame: far less than a pixel. Nearer than this, the spring comes to rest, where it
/// would otherwise stir the screen by a hair for ever, and a screen that stirs is drawn anew.
constexpr double SHAKE_REST = 1e-3;

void stepSpring(double& offset, double& speed) {
    speed = (speed - offset * SHAKE_STIFFNESS) * SHAKE_DAMPING;
    offset += speed;
    if (std::abs(offset) < SHAKE_REST && std::abs(speed) < SHAKE_REST) {
        offset = 0;
        speed = 0;
    }
}

} // namespace

GameScreen::GameScreen() {
    shouldLoad = true;
}

void GameScreen::load() {
    addAtlasToAdd(atlases::PLAYER, atlases::PLAYER_FILE, {"ply", "bal", "bck"});
    addAtlasToAdd(atlases::HUD, "hud/hud" + PMConfig::LANG_UNDERSCORE, {"hud", "arw"});
    addAtlasToLoad(atlases::PLAYER);
    addAtlasToLoad(atlases::HUD);
    GpuScreen::load();
}

void GameScreen::enterStart(AbstractScreen* oldScreen) {
    GpuScreen::enterStart(oldScreen);
    atlases::requireLoaded(atlases::PLAYER);
    atlases::requireLoaded(atlases::HUD);
    _connections.push_back(ResizableStage::deactivate.add([this] { deactivate(); }));
    _connections.push_back(ResizableStage::reactivate.add([this] { reactivate(); }));

    // Before the HUD is made, which shows the best score and whether the sound is on.
    loadSave();
    saveSave();
    _connections.push_back(DeviceStore::takenOver().add([this] { catchUpSave(); }));
    setupRatePrompt();
    _keyDown = GameBase::base->stage().keyDown.add(onKeyDown);

    createPhysics();
    createWorld();
    createHUD();

    _allowedToTouch = false;
    resetGame(/*firstTime=*/true);
    _onTee = true;
    hud->showTap();
    PMConfig::screenview("TitleScreen");
}

void GameScreen::enterFinish(AbstractScreen* oldScreen) {
    GpuScreen::enterFinish(oldScreen);
    allowTouchSoon();
}

void GameScreen::exitStart(AbstractScreen* newScreen) {
    GpuScreen::exitStart(newScreen);
    _keyDown.disconnect();
}

void GameScreen::createPhysics() {
    physics = std::make_unique<GamePhysics>();
    _connections.push_back(physics->onGoal.add([this] { onGoal(); }));
    _connections.push_back(physics->onGoalBar.add([this] { onGoalBar(); }));
    _connections.push_back(physics->onBallBounce.add(std::bind_front(&GameScreen::onBallBounce, this)));
    _connections.push_back(physics->onBallStill.add([this] { onBallStill(); }));
    _connections.push_back(physics->onBallStopped.add([this] { onBallStopped(); }));
    _connections.push_back(physics->onOutOfBounds.add([this] { onOutOfBounds(); }));
}

void GameScreen::createWorld() {
    sky = std::make_unique<Sky>();
    terrain = std::make_unique<Terrain>();
    playerLayer = std::make_shared<gpu::QuadBatch>();
    _connections.push_back(playerLayer->touched.add([this](const TouchEvent& touch) { onTouch(touch); }));
    turf = std::make_unique<Turf>();

    ball = std::make_unique<Ball>();
    physics->space.add(*ball->body);
    physics->space.add(*ball->spring);
    physics->ball = ball->body.get();

    tee = std::make_unique<Tee>(WorldBodies::TEE_PARKING_PLACE.x, WorldBodies::TEE_PARKING_PLACE.y);
    physics->space.add(*tee->body);

    player = std::make_unique<Player>(*physics);
    swingArrow = std::make_unique<SwingArrow>();
    swingArrow->graphic->visible = false;
}

void GameScreen::createHUD() {
    hud = std::make_unique<HUD>();
    hud->setScore(0);
    hud->setBestScore(_bestScore.value());
    hud->setExtra(0);
    hud->setShots(HUD::MAX_SHOTS);
    _connections.push_back(hud->onPlayAgain.add([this] { onPlayAgain(); }));

    // After the HUD has placed its parts for the new size: a resize may come while the game stands still, and no
    // frame would draw them there.
    _connections.push_back(ResizableStage::resize.add([this] { drawHUD(); }));
}

void GameScreen::update() {
    if (PMConfig::PAUSED || !isRunning || paused) {
        return;
    }
    if (_watching) {
        player->watchBall(*ball);
    }
    goal->update();
    hud->flAnClick.update();
    player->update();
    renderAnimations();

    // The rules of the game run in here, on the events of the physics world.
    physics->update();
    turf->update();
    tee->update();
    ball->followBody();

    countDownToKick();
    updateShake();
    fillPlayerLayer();
    FlAnPlayerController::timeStep();
}

void GameScreen::renderAnimations() {
    drawHUD();
    ball->flAnPlayer.render();
}

void GameScreen::drawHUD() {
    hud->flAnPlayer.render();
    swingArrow->flAnPlayer.render();
    if (swingArrow->graphic->visible) {
        hud->graphic->addQuadBatch(*swingArrow->graphic);
    }
}

void GameScreen::updateShake() {
    stepSpring(graphic->x, _shakeSpeedX);
    stepSpring(graphic->y, _shakeSpeedY);
}

void GameScreen::fillPlayerLayer() {
    playerLayer->reset();
    playerLayer->addQuadBatch(*sky->graphic);
    if (goal->scoreArea->visible) {
        playerLayer->addImage(*goal->scoreArea);
    }
    playerLayer->addImage(*goal->backPost);
    playerLayer->addQuadBatch(*player->graphic);
    playerLayer->addQuadBatch(*ball->graphic);
    playerLayer->addImage(*tee->graphic);
    playerLayer->addImage(*goal->frontPost);
    playerLayer->addQuadBatch(*turf->graphic);
}

void GameScreen::onKeyDown(const KeyEvent& event) {
    if (event.keyCode == Keys::P) {
        PMConfig::PAUSED = !PMConfig::PAUSED;
    }
}

} // namespace pm
