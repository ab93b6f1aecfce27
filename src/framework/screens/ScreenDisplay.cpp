/*
 * Gives screens matching operations on two separate display trees, the CPU layer's and the GPU
 * layer's. A start method stores the layer's root, and the other methods test that root before
 * they touch it. An add puts the object into the tree first and signals it afterwards, so handlers
 * find it in place.
 */
#include "framework/screens/ScreenDisplay.hpp"

#include "framework/utils/DisplayUtils.hpp"

#include <numbers>
#include <utility>

namespace pm {
namespace {

template <typename Root, typename Child>
void addTo(Root& root, const Child& child, bool bottom) {
    // Index 0 lies behind the other children.
    if (bottom) {
        root.addChildAt(child, 0);
    } else {
        root.addChild(child);
    }
}

} // namespace

// Only raw pointers are kept, so the root and its stage must outlive their use here.
void ScreenDisplay::startCpu(Application& root) {
    _cpuView = &root;
    cpuStage = &root.stage();
}

void ScreenDisplay::addToCpu(const display::DisplayObjectPtr& obj, bool bottom) {
    if (_cpuView) {
        addTo(*_cpuView, obj, bottom);
        onAddToCpu.dispatch(*obj);
    }
}

void ScreenDisplay::positionCpu(double x, double y, double scaleX, double scaleY) {
    if (_cpuView) {
        _cpuView->setPosition({x, y});
        _cpuView->setScale(scaleX, scaleY);
    }
}

void ScreenDisplay::rotateCpu(double degrees) {
    if (_cpuView) {
        _cpuView->setRotation(degrees);
    }
}

void ScreenDisplay::clearCpu() {
    if (_cpuView) {
        DisplayUtils::removeChildren(*_cpuView);
    }
}

void ScreenDisplay::startGpu(gpu::SpritePtr root) {
    _gpuView = std::move(root);
    gpuStage = gpu::Layer::current();
}

void ScreenDisplay::addToGpu(const gpu::DisplayObjectPtr& obj, bool bottom) {
    if (_gpuView) {
        addTo(*_gpuView, obj, bottom);
        onAddToGpu.dispatch(*obj);
    }
}

void ScreenDisplay::positionGpu(double x, double y, double scaleX, double scaleY) {
    if (_gpuView) {
        _gpuView->setPosition({x, y});
        _gpuView->scaleX = scaleX;
        _gpuView->scaleY = scaleY;
    }
}

void ScreenDisplay::rotateGpu(double degrees) {
    if (_gpuView) {
        // The GPU layer takes radians where the CPU layer takes degrees: 90 becomes about 1.571.
        _gpuView->rotation = degrees * std::numbers::pi / 180;
    }
}

void ScreenDisplay::clearGpu() {
    while (_gpuView && !_gpuView->children().empty()) {
        // The copy keeps the child alive once its parent has let go of it, so that it can still be
        // disposed of.
        const gpu::DisplayObjectPtr child = _gpuView->children().front();
        child->removeFromParent();
        child->dispose();
    }
}

} // namespace pm
