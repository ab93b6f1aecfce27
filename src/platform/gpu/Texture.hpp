#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/core/ByteArray.hpp"
#include "platform/core/Matrix.hpp"

#include <functional>
#include <memory>

namespace pm::gpu {

class Page;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool mipMaps = false;
    double scale = 1; ///< Pixels to a unit.

    /// Draws only the bands of columns that hold colour, from their highest to their lowest coloured pixel, and none
    /// of the clear rest: worth it for a large picture that is mostly clear. It is ignored with mip maps.
    bool skipsClearParts = false;

    /// Gives the picture again after a lost context, which saves keeping a copy of its pixels.
    std::function<Bitmap()> restore = {};
};

/// Where a picture lies on a page, in the page's units.
struct TextureRegion {
    Rectangle area;

    /// The untrimmed picture, measured from the corner of the trimmed one; empty when nothing was trimmed.
    Rectangle frame = {};

    /// The page holds the picture turned a quarter clockwise, and `area` has the turned size.
    bool isRotated = false;
};

/// A picture on the GPU, or a region of one. It can be made, and placed in images, before a `Layer` exists.
class Texture {
public:
    /// The blue of a clear sky.
    static constexpr Argb DEFAULT_COLOUR = 0xFF4FB3E8;

    [[nodiscard]] static TexturePtr fromBitmap(Bitmap bitmap, TextureOptions options = {});
    [[nodiscard]] static TexturePtr fromColor(int width, int height, Argb colour = DEFAULT_COLOUR);

    /// From the bytes of an ".atf" page. Throws `FormatError` when they are damaged.
    [[nodiscard]] static TexturePtr fromCompressed(ByteSpan bytes, TextureOptions options = {});

    /// The whole of a page, at a size in units.
    Texture(std::shared_ptr<Page> page, Point size);

    /// A region of the whole of a page.
    Texture(const Texture& whole, const TextureRegion& region);

    /// The size in units; of a trimmed region, the size before trimming.
    [[nodiscard]] double width() const { return _size.x; }
    [[nodiscard]] double height() const { return _size.y; }

    /// Frees the picture now. What still shows it, or a region of it, draws nothing. A region has nothing to free.
    void dispose();
    [[nodiscard]] bool isDisposed() const;

    /// How many pictures are held, for finding leaks.
    [[nodiscard]] static std::size_t liveCount();

private:
    friend class Image;

    std::shared_ptr<Page> _page;
    Point _size;
    Rectangle _content; ///< The part of the size that was not trimmed away.
    Matrix _toPage;     ///< From texture coordinates over the content to those over the page.
    bool _isRegion = false;
};

} // namespace pm::gpu
