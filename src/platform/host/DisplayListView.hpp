#pragma once

#include "platform/display/Compositor.hpp"
#include "platform/gpu/Renderer.hpp"
#include "platform/host/Stage.hpp"

namespace pm {

/// Shows a stage's display list and overlay as one texture, which is renewed only when their picture has changed.
class DisplayListView {
public:
    DisplayListView(Stage& stage, gpu::Renderer& renderer);

    void render();

    /// While the picture covers the game, as a view over it does, what the game shows beneath it is held: it is
    /// drawn anew only with the picture, or when the window must be drawn again.
    void setCovering(bool isCovering) { _isCovering = isCovering; }

private:
    Stage& _stage;
    gpu::Renderer& _renderer;
    display::Compositor _compositor;
    std::unique_ptr<gpu::DeviceTexture> _texture;
    PixelSize _textureSize;
    bool _isCovering = false;
    Connection _contextLost;
};

} // namespace pm
