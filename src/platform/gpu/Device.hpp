#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/gpu/Quad.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace pm::gpu {

/// A picture in a device's memory. It must not outlive the device.
class DeviceTexture {
public:
    DeviceTexture() : _content(newContent()) {}
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;
    virtual ~DeviceTexture() = default;

    /// Replaces all pixels. Their colours are premultiplied by their alpha.
    void upload(std::span<const Argb> pixels) {
        write(pixels);
        _content = newContent();
    }

    /// Tells the pixels apart from any that this or another texture has held in this run, so that a texture made
    /// where an old one lay is not taken for it.
    [[nodiscard]] std::uint64_t content() const { return _content; }

private:
    virtual void write(std::span<const Argb> pixels) = 0;

    static std::uint64_t newContent() {
        static std::uint64_t last = 0;
        return ++last;
    }

    std::uint64_t _content;
};

/// The seam to the graphics card. Positions are the window's pixels.
class Device {
public:
    virtual ~Device() = default;

    /// Null when the device cannot hold one of this size.
    [[nodiscard]] virtual std::unique_ptr<DeviceTexture> createTexture(int width, int height) = 0;

    /// Makes the whole window black.
    virtual void clear() = 0;
    virtual void setClip(const std::optional<Rectangle>& area) = 0;

    /// One draw call.
    virtual void draw(DeviceTexture& texture, std::span<const Quad> quads) = 0;

    /// Shows what has been drawn.
    virtual void present() = 0;
};

} // namespace pm::gpu
