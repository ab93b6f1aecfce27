#pragma once

#include "platform/gpu/Sprite.hpp"

namespace pm {
class Stage;
}

namespace pm::gpu {

/// The GPU display layer of a stage: draws its root below the stage's display list every frame, and hands
/// the stage's touches to the objects that they hit.
class Layer {
public:
    /// Whether textures come back after the graphics context was lost. Set it before the first texture is made.
    static inline bool handleLostContext = false;

    /// The layer that was made last, while it lives.
    [[nodiscard]] static Layer* current();

    Layer(Stage& stage, SpritePtr root);
    ~Layer();

    /// Dispatched once, on a later event than `start()`, when the root is on the layer's stage.
    Signal<> rootCreated;

    void start();

    /// The stage that the layer runs on.
    [[nodiscard]] Stage& nativeStage() const;

    [[nodiscard]] const SpritePtr& root() const;

    /// The part of the window that is drawn to, in pixels.
    [[nodiscard]] Rectangle viewPort() const;
    void setViewPort(const Rectangle& viewPort);

    /// The extent of the layer's global coordinates, which is fitted to the view port.
    [[nodiscard]] Point stageSize() const;
    void setStageSize(Point size);

    /// Shows the frame rate and the number of draw calls in a corner.
    void setShowStats(bool show);

    /// Tries to make a square texture; false before the layer has a graphics context.
    [[nodiscard]] bool canCreateTexture(int sidePixels) const;
};

} // namespace pm::gpu
