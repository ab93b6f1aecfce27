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

private:
    Stage& _stage;
    gpu::Renderer& _renderer;
    display::Compositor _compositor;
    std::unique_ptr<gpu::DeviceTexture> _texture;
    PixelSize _textureSize;
    Connection _contextLost;
};

} // namespace pm
