/*
 * Connects a tree of display objects to a stage. Until the timer set by `start()` has fired, the
 * layer neither draws nor listens for touches. A touch is converted from window pixels to the
 * layer's coordinates and hit-tested only when it begins; its later phases go to the same object
 * and then up through its ancestors.
 */
#include "platform/gpu/Layer.hpp"

#include "platform/gpu/Renderer.hpp"
#include "platform/gpu/StatsDisplay.hpp"
#include "platform/host/Stage.hpp"

namespace pm::gpu {
namespace {

Layer* currentLayer = nullptr;

} // namespace

Layer* Layer::current() {
    return currentLayer;
}

Layer::Layer(Stage& stage, SpritePtr root)
    : _stage(stage), _root(std::move(root)), _viewPort(stage.area()), _stageSize{_viewPort.width, _viewPort.height} {
    currentLayer = this;
}

Layer::~Layer() {
    // A newer layer may have taken over as the current one, and must stay so.
    if (currentLayer == this) {
        currentLayer = nullptr;
    }
}

void Layer::start() {
    if (_isRunning) {
        return;
    }
    _starting.start(0, [this] {
        _isRunning = true;
        _touches = _stage.touch.add([this](const TouchEvent& event) { onTouch(event); });
        rootCreated.dispatch();
    });
}

void Layer::setShowStats(bool show) {
    _stats = show ? std::make_unique<StatsDisplay>(_stage) : nullptr;
}

bool Layer::canCreateTexture(int sidePixels) const {
    return _isRunning && Renderer::current()->device().createTexture(sidePixels, sidePixels) != nullptr;
}

void Layer::render(Renderer& renderer) const {
    if (_isRunning) {
        renderer.setClip(_viewPort);
        _root->render(renderer, globalToWindow(), 1);
        renderer.setClip(std::nullopt);
    }
}

void Layer::onTouch(const TouchEvent& event) {
    TouchEvent onLayer = event;
    onLayer.position = globalToWindow().inverted().apply(event.position);

    if (event.phase == TouchPhase::BEGAN) {
        DisplayObject* hit = _viewPort.contains(event.position) ? _root->hitTest(onLayer.position) : nullptr;
        // The map holds weak pointers, so a touch does not keep its object alive. If the object
        // goes, or nothing was hit, the later phases reach nobody.
        _touchTargets[event.id] = hit ? hit->shared_from_this() : nullptr;
    }
    DisplayObjectPtr target = _touchTargets[event.id].lock();
    if (event.phase == TouchPhase::ENDED) {
        _touchTargets.erase(event.id);
    }
    // The strong pointer keeps the object alive while its handlers run. Its parent is read only
    // afterwards, so a handler that changes it changes the rest of the path.
    while (target) {
        target->touched.dispatch(onLayer);
        target = target->parent() ? target->parent()->weak_from_this().lock() : nullptr;
    }
}

// With a view port 200 wide at 10 and a stage 100 wide, the scale is 2 and 50 lands on 2 * 50 + 10
// = 110.
Matrix Layer::globalToWindow() const {
    return {_viewPort.width / _stageSize.x, 0, 0, _viewPort.height / _stageSize.y, _viewPort.x, _viewPort.y};
}

} // namespace pm::gpu
