#pragma once

#include "platform/gpu/Renderer.hpp"

#include <functional>

namespace pm::gpu {

/// The pixels behind a texture and all its regions. They go to the device as soon as there is one, and stay in main
/// memory only if they must come back after a lost context and cannot be had again in another way.
class Page {
public:
    using Source = std::function<Bitmap()>;

    /// Throws `std::runtime_error` when the device cannot hold the picture. See `TextureOptions` for the flags.
    Page(Bitmap bitmap, bool mipMaps, Source source, bool skipsClearParts = false);
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    ~Page();

    /// The quad is in the window's pixels.
    void draw(Renderer& renderer, const Quad& quad);

    void dispose();
    [[nodiscard]] bool isDisposed() const { return _isDisposed; }

    [[nodiscard]] static std::size_t liveCount();

private:
    void upload(Renderer& renderer);
    void uploadLevel(const Renderer& renderer, const Bitmap& pixels);
    [[nodiscard]] std::size_t levelFor(const Quad& quad) const;
    void drawColouredBands(Renderer& renderer, DeviceTexture& level, const Quad& quad) const;

    int _width; ///< In pixels.
    int _height;
    double _areaPixels;
    bool _hasMipMaps;
    bool _isRestorable;
    bool _isDisposed = false;
    std::optional<Bitmap> _pixels; ///< Premultiplied.
    Source _source;

    /// With `skipsClearParts`, where the picture holds colour, in texture coordinates.
    std::optional<std::vector<Rectangle>> _colouredBands;

    /// The picture, and with mip maps its halvings. The device knows no mip maps, so each quad takes the nearest.
    std::vector<std::unique_ptr<DeviceTexture>> _levels;
    Connection _contextLost;
};

} // namespace pm::gpu
