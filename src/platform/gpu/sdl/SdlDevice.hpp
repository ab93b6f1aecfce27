#pragma once

#include "platform/core/Handle.hpp"
#include "platform/gpu/Device.hpp"
#include "platform/gpu/sdl/SdlGeometry.hpp"

#include <SDL.h>

#include <optional>

namespace pm::gpu {

/// Draws into a window with SDL's renderer.
///
/// Textures are premultiplied, so that filtering never mixes in the colour of a clear pixel. SDL's software renderer
/// cannot blend those: it gets plain colours and no filtering, which keeps edges as clean.
class SdlDevice final : public Device {
public:
    /// Throws `std::runtime_error` when the window cannot be drawn into.
    explicit SdlDevice(SDL_Window& window);

    [[nodiscard]] SDL_Renderer& renderer() const { return *_renderer; }

    [[nodiscard]] std::unique_ptr<DeviceTexture> createTexture(int width, int height) override;
    void clear() override;
    void setClip(const std::optional<Rectangle>& area) override;
    void draw(DeviceTexture& texture, std::span<const Quad> quads) override;
    void present() override;

private:
    /// The whole pixels that a draw may fill: those of the clip that lie on the window.
    [[nodiscard]] SDL_Rect visibleArea() const;

    Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    std::optional<SDL_Rect> _clip;
    SdlGeometry _geometry;
};

} // namespace pm::gpu
