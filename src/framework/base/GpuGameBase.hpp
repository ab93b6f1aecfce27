#pragma once

#include "framework/base/GameBase.hpp"
#include "platform/gpu/Layer.hpp"

namespace pm {

/// An application with the GPU display layer, kept fitted to the stage, and the animation clock, stopped without focus.
class GpuGameBase : public GameBase {
public:
    using GameBase::GameBase;
    ~GpuGameBase() override;

protected:
    /// Starts the GPU layer. The step ends when the layer's root exists.
    void setupGraphics() override;

    void setupScreenManager() override;
    void onResize() override;
    void onDeactivate() override;
    void onReactivate() override;

    virtual void onGpuRootCreated();
    virtual void onAddToGpu(gpu::DisplayObject& /*obj*/) {}

    /// The side, in pixels, of the largest square texture that can be made: 4096, 2048, or else 1024.
    [[nodiscard]] int getMaxTextureSize() const;

    std::unique_ptr<gpu::Layer> _gpu;
    gpu::SpritePtr _gpuRoot;
    bool _showGpuStats = false;

private:
    Connection _rootCreated;
    Connection _addedToGpu;
};

} // namespace pm
