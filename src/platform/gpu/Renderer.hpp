#pragma once

#include "platform/core/Signal.hpp"
#include "platform/gpu/Device.hpp"

#include <vector>

namespace pm::gpu {

/// Gathers a frame's quads, so that neighbours on one texture are one draw call whichever objects they come from.
///
/// A frame goes to the device only when it differs from the one drawn before, so that a still picture costs the
/// graphics driver nothing: its textures and their contents, its clips and its quads are held and compared.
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

    /// Clears the device and draws the frame on it, unless the frame is the one drawn last.
    void endFrame();

    /// Shows the frame on the device, if `endFrame` drew it; otherwise the device still shows the same picture.
    void present();

    /// The device has lost what it showed, or its size has changed: the next frame is drawn even if it is the same.
    void redrawNextFrame() { _mustRedraw = true; }

    /// In the frame since it began, whether it was drawn or not.
    [[nodiscard]] int drawCalls() const { return static_cast<int>(_frame.batches.size()); }

private:
    /// One draw call.
    struct Batch {
        DeviceTexture* texture = nullptr;
        std::uint64_t content = 0;
        std::optional<Rectangle> clip;
        std::size_t quads = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    struct Frame {
        std::vector<Batch> batches;
        std::vector<Quad> quads;
        std::optional<Rectangle> clip; ///< Where the frame leaves it.

        friend bool operator==(const Frame&, const Frame&) = default;
    };

    void draw();

    Device& _device;
    Frame _frame;
    Frame _drawn;
    bool _mustRedraw = true;
    bool _isPresentDue = false;
};

} // namespace pm::gpu
