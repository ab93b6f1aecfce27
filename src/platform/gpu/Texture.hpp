#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/core/ByteArray.hpp"

#include <memory>

namespace pm::gpu {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool mipMaps = false;
    double scale = 1; ///< Pixels to a unit.
};

/// A picture on the GPU, or a region of one. It can be made, and placed in images, before a `Layer` exists.
class Texture {
public:
    /// The blue of a clear sky.
    static constexpr Argb DEFAULT_COLOUR = 0xFF4FB3E8;

    [[nodiscard]] static TexturePtr fromBitmap(const Bitmap& bitmap, TextureOptions options = {});
    [[nodiscard]] static TexturePtr fromColor(int width, int height, Argb colour = DEFAULT_COLOUR);

    /// From the bytes of an ".atf" page. Throws `FormatError` when they are damaged.
    [[nodiscard]] static TexturePtr fromCompressed(ByteSpan bytes, TextureOptions options = {});

    /// The size in units; of a trimmed region, the size before trimming.
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;

    /// Frees the picture now. What still shows it, or a region of it, draws nothing.
    void dispose();
    [[nodiscard]] bool isDisposed() const;

    /// How many pictures are held, for finding leaks.
    [[nodiscard]] static std::size_t liveCount();
};

} // namespace pm::gpu
