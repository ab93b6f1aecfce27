/*
 * Ties a shared page to a size in units and, for a region, to the matrix that finds it on that
 * page. Regions share the page of the texture they are cut from, so disposing of the whole texture
 * empties them too.
 */
#include "platform/gpu/Texture.hpp"

#include "platform/gpu/CompressedPage.hpp"
#include "platform/gpu/Page.hpp"

namespace pm::gpu {

TexturePtr Texture::fromBitmap(Bitmap bitmap, TextureOptions options) {
    // Must be worked out before the bitmap is moved away. At a scale of 2, 512 x 256 pixels make
    // 256 x 128 units.
    const Point size = Point{bitmap.rect().width, bitmap.rect().height} / options.scale;
    return std::make_shared<Texture>(
        std::make_shared<Page>(std::move(bitmap), options.mipMaps, std::move(options.restore), options.skipsClearParts),
        size);
}

// A single pixel is enough for any size, as it is stretched over the whole.
TexturePtr Texture::fromColor(int width, int height, Argb colour) {
    return std::make_shared<Texture>(std::make_shared<Page>(Bitmap(1, 1, colour), false, nullptr),
                                     Point{static_cast<double>(width), static_cast<double>(height)});
}

TexturePtr Texture::fromCompressed(ByteSpan bytes, TextureOptions options) {
    // Replaces any restore function the caller gave. The bytes are copied because the span only
    // borrows them, while a restore can come much later.
    options.restore = [kept = Bytes(bytes.begin(), bytes.end())] { return CompressedPage::decode(kept); };
    return fromBitmap(CompressedPage::decode(bytes), std::move(options));
}

Texture::Texture(std::shared_ptr<Page> page, Point size)
    : _page(std::move(page)), _size(size), _content{0, 0, size.x, size.y} {}

// The whole must cover its page, as its own matrix is not taken into account.
Texture::Texture(const Texture& whole, const TextureRegion& region) : _page(whole._page), _isRegion(true) {
    const Rectangle& area = region.area;
    const Point upright = region.isRotated ? Point{area.height, area.width} : Point{area.width, area.height};
    const Rectangle frame = region.frame.isEmpty() ? Rectangle{0, 0, upright.x, upright.y} : region.frame;
    _size = {frame.width, frame.height};
    // A frame that starts at -3, -2 puts the content 3 to the right and 2 down within the full
    // size.
    _content = {-frame.x, -frame.y, upright.x, upright.y};

    // Takes the unit square to the area. For a turned area at 10, 20 of 30 x 40, the picture's top
    // left goes to 40, 20 and its top right to 40, 60.
    const Matrix toArea = region.isRotated ? Matrix{0, area.height, -area.width, 0, area.right(), area.y}
                                           : Matrix{area.width, 0, 0, area.height, area.x, area.y};
    _toPage = toArea.then(Matrix::scaling(1 / whole.width(), 1 / whole.height()));
}

void Texture::dispose() {
    if (!_isRegion) {
        _page->dispose();
    }
}

bool Texture::isDisposed() const {
    return _page->isDisposed();
}

std::size_t Texture::liveCount() {
    return Page::liveCount();
}

} // namespace pm::gpu
