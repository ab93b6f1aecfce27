#pragma once

#include "platform/core/Signal.hpp"
#include "platform/gpu/Device.hpp"

#include <vector>

namespace pm::gpu {

/// Gathers a frame's quads, so that neighbours on one texture are one draw call whichever objects they come from.
class Renderer {
public:
    /// The renderer that was made last, while it lives.
    [[nodiscard]] static Renderer* current();

    explicit Renderer(Device& device);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// The device's textures have become useless, and whoever holds one must let go of it.
    Signal<> contextLost;

    [[nodiscard]] Device& device() const { return _device; }

    /// Throws `std::runtime_error` when the device cannot hold one of this size.
    [[nodiscard]] std::unique_ptr<DeviceTexture> createTexture(int width, int height) const;

    void beginFrame();
    void setClip(const std::optional<Rectangle>& area);

    /// The texture must last until the end of the frame.
    void add(DeviceTexture& texture, const Quad& quad);
    void endFrame();

    /// Since the frame began.
    [[nodiscard]] int drawCalls() const { return _drawCalls; }

private:
    void flush();

    Device& _device;
    DeviceTexture* _texture = nullptr;
    std::vector<Quad> _quads;
    int _drawCalls = 0;
};

} // namespace pm::gpu
