#pragma once

#include "platform/gpu/Layer.hpp"
#include "platform/host/Application.hpp"

namespace pm {

/// The roots of the two display layers, on which screens put what they show.
/// Until a layer has been started, every operation on it does nothing.
class ScreenDisplay {
public:
    void startCpu(Application& root);
    void addToCpu(const display::DisplayObjectPtr& obj, bool bottom = false);
    void positionCpu(double x, double y, double scaleX, double scaleY);
    void rotateCpu(double degrees);
    void clearCpu();

    void startGpu(gpu::SpritePtr root);
    void addToGpu(const gpu::DisplayObjectPtr& obj, bool bottom = false);
    void positionGpu(double x, double y, double scaleX, double scaleY);
    void rotateGpu(double degrees);

    /// Also disposes of what it removes.
    void clearGpu();

    Stage* cpuStage = nullptr;
    gpu::Layer* gpuStage = nullptr;

    Signal<display::DisplayObject&> onAddToCpu;
    Signal<gpu::DisplayObject&> onAddToGpu;

private:
    display::Container* _cpuView = nullptr;
    gpu::SpritePtr _gpuView;
};

} // namespace pm
