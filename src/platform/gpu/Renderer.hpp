#pragma once

#include "platform/core/Signal.hpp"
#include "platform/gpu/Device.hpp"

#include <vector>

namespace pm::gpu {

/// Gathers a frame's quads, so that neighbours on one texture are one draw call whichever objects they come from.
///
/// A frame goes to the device only when it differs from the one drawn before, so that a still picture costs the
/// graphics driver nothing: its textures and their contents, its clips and its quads are held and compared. What
/// cannot show makes no difference: quads wholly outside the clip, and all beneath a cover that holds it.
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

    /// The texture must last until the end of the frame. A quad wholly outside the clip is left out, and so is one that
    /// is not finite.
    void add(DeviceTexture& texture, const Quad& quad);

    /// What is added from here on covers all that was added before, as a view or a menu over the game does, and holds
    /// it: while the cover and what follows it stay the same, the frame is not drawn again, whatever moves beneath. A
    /// later cover in the frame takes the place of an earlier one.
    void beginCover();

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

    /// Where a cover's batches and quads begin.
    struct Start {
        std::size_t batch = 0;
        std::size_t quad = 0;

        friend bool operator==(const Start&, const Start&) = default;
    };

    struct Frame {
        std::vector<Batch> batches;
        std::vector<Quad> quads;
        std::optional<Rectangle> clip; ///< Where the frame leaves it.
        std::optional<Start> cover;

        friend bool operator==(const Frame&, const Frame&) = default;

        /// Whether it shows what the frame drawn last shows. Beneath covers that both have, nothing counts.
        [[nodiscard]] bool looksLike(const Frame& drawn) const;
    };

    void draw();

    Device& _device;
    Frame _frame;
    Frame _drawn;
    bool _mustRedraw = true;
    bool _isPresentDue = false;
};

} // namespace pm::gpu
