/*
 * Adds the GPU layer to the start-up and keeps it matched to the stage. The graphics step ends
 * only when the layer announces its root, which the screen manager step later hands to the
 * display.
 */
#include "framework/base/GpuGameBase.hpp"

#include "framework/base/StartSprite.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"

namespace pm {
namespace {

constexpr int LARGEST_TEXTURE_PIXELS = 4096;
constexpr int SAFE_TEXTURE_PIXELS = 1024;

} // namespace

// `_screenManager` belongs to the base class and would otherwise be destroyed after `_gpu`.
GpuGameBase::~GpuGameBase() {
    // The screens go before the layer that they are drawn on.
    _screenManager.reset();
}

void GpuGameBase::setupGraphics() {
    _gpu = std::make_unique<gpu::Layer>(stage(), std::make_shared<StartSprite>());
    // Connected before `start()`, so that the root cannot be announced unheard.
    _rootCreated = _gpu->rootCreated.addOnce([this] { onGpuRootCreated(); });
    _gpu->setShowStats(_showGpuStats);
    _gpu->start();
}

void GpuGameBase::onGpuRootCreated() {
    _gpuRoot = _gpu->root();
    _setupSequence.nextStep();
}

void GpuGameBase::setupScreenManager() {
    GameBase::setupScreenManager();
    _screenManager->display.startGpu(_gpuRoot);
    _addedToGpu = _screenManager->display.onAddToGpu.add([this](auto& obj) { onAddToGpu(obj); });
    // The base step has already run this override once, but before `startGpu()`; the second run
    // positions the display with its root in place.
    onResize();
}

void GpuGameBase::onResize() {
    GameBase::onResize();

    // The layer's global coordinates are stage pixels, which the click areas rely on.
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    _gpu->setViewPort({0, 0, width, height});
    _gpu->setStageSize({width, height});
    _screenManager->display.positionGpu(stageCentre.x, stageCentre.y, scale, scale);
}

void GpuGameBase::onDeactivate() {
    GameBase::onDeactivate();
    FlAnPlayerController::enabled = false;
}

void GpuGameBase::onReactivate() {
    GameBase::onReactivate();
    FlAnPlayerController::enabled = true;
    FlAnPlayerController::resetTime();
}

// Halves from 4096 until a texture can be created. If 4096 fails and 2048 works, the answer is
// 2048; 1024 is returned untried, also when there is no layer yet.
int GpuGameBase::getMaxTextureSize() const {
    int size = LARGEST_TEXTURE_PIXELS;
    while (size > SAFE_TEXTURE_PIXELS && !(_gpu && _gpu->canCreateTexture(size))) {
        size /= 2;
    }
    return size;
}

} // namespace pm
