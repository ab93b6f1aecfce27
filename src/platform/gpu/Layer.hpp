#pragma once

#include "platform/core/Timer.hpp"
#include "platform/gpu/Sprite.hpp"

#include <map>

namespace pm {
class Stage;
}

namespace pm::gpu {

class StatsDisplay;

/// The GPU display layer of a stage: draws its root below the stage's display list every frame, and hands
/// the stage's touches to the objects that they hit.
class Layer {
public:
    /// Whether textures come back after the graphics context was lost. Set it before the first texture is made.
    static inline bool handleLostContext = false;

    /// The layer that was made last, while it lives.
    [[nodiscard]] static Layer* current();

    Layer(Stage& stage, SpritePtr root);
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    ~Layer();

    /// Dispatched once, on a later event than `start()`, when the root is on the layer's stage.
    Signal<> rootCreated;

    void start();

    /// The stage that the layer runs on.
    [[nodiscard]] Stage& nativeStage() const { return _stage; }

    [[nodiscard]] const SpritePtr& root() const { return _root; }

    /// The part of the window that is drawn to, in pixels.
    void setViewPort(const Rectangle& viewPort) { _viewPort = viewPort; }

    /// The extent of the layer's global coordinates, which is fitted to the view port.
    [[nodiscard]] Point stageSize() const { return _stageSize; }
    void setStageSize(Point size) { _stageSize = size; }

    /// Shows the frame rate and the number of draw calls in a corner.
    void setShowStats(bool show);

    /// Tries to make a square texture; false before the layer has a graphics context.
    [[nodiscard]] bool canCreateTexture(int sidePixels) const;

    /// For the host.
    void render(Renderer& renderer) const;

private:
    void onTouch(const TouchEvent& event);
    [[nodiscard]] Matrix globalToWindow() const;

    Stage& _stage;
    SpritePtr _root;
    Rectangle _viewPort;
    Point _stageSize;
    bool _isRunning = false;
    std::map<std::int64_t, std::weak_ptr<DisplayObject>> _touchTargets; ///< By the id of the touch.
    std::unique_ptr<StatsDisplay> _stats;
    Timer _starting;
    Connection _touches;
};

} // namespace pm::gpu
