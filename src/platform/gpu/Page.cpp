#include "platform/gpu/Page.hpp"

#include "platform/display/Pixel.hpp"
#include "platform/gpu/Layer.hpp"

#include <cmath>

namespace pm::gpu {
namespace {

std::size_t livePages = 0;

Bitmap withPremultipliedAlpha(Bitmap bitmap) {
    std::ranges::transform(bitmap.pixels(), bitmap.pixels().begin(),
                           [](Argb pixel) { return display::premultiplied(pixel); });
    return bitmap;
}

Argb average(const std::array<Argb, 4>& pixels) {
    Argb result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        std::size_t sum = pixels.size() / 2; // Rounds to the nearest.
        for (const Argb pixel : pixels) {
            sum += (pixel >> shift) & 0xFF;
        }
        result |= static_cast<Argb>(sum / pixels.size()) << shift;
    }
    return result;
}

Bitmap halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width() + 1) / 2, (bitmap.height() + 1) / 2);
    for (int y = 0; y < half.height(); ++y) {
        const auto upper = bitmap.row(2 * y);
        const auto lower = bitmap.row(std::min(2 * y + 1, bitmap.height() - 1));
        for (int x = 0; x < half.width(); ++x) {
            const int right = std::min(2 * x + 1, bitmap.width() - 1);
            half.row(y)[x] = average({upper[2 * x], upper[right], lower[2 * x], lower[right]});
        }
    }
    return half;
}

/// The area of the parallelogram that a quad's first three corners span in two of their coordinates.
double areaOf(const Quad& quad, float Vertex::*x, float Vertex::*y) {
    const auto& [origin, across, down, opposite] = quad.corners;
    return std::abs((across.*x - origin.*x) * (down.*y - origin.*y) - (across.*y - origin.*y) * (down.*x - origin.*x));
}

} // namespace

Page::Page(Bitmap bitmap, bool mipMaps, Source source)
    : _areaPixels(static_cast<double>(bitmap.pixels().size())),
      _hasMipMaps(mipMaps),
      _isRestorable(Layer::handleLostContext),
      _pixels(withPremultipliedAlpha(std::move(bitmap))),
      _source(_isRestorable ? std::move(source) : nullptr) {
    if (Renderer* renderer = Renderer::current()) {
        upload(*renderer);
    }
    ++livePages;
}

Page::~Page() {
    dispose();
}

void Page::draw(Renderer& renderer, const Quad& quad) {
    if (_levels.empty()) {
        if (!_pixels && !_source) {
            return;
        }
        upload(renderer);
    }
    renderer.add(*_levels[levelFor(quad)], quad);
}

void Page::dispose() {
    if (!std::exchange(_isDisposed, true)) {
        _levels.clear();
        _pixels.reset();
        _source = nullptr;
        --livePages;
    }
}

std::size_t Page::liveCount() {
    return livePages;
}

void Page::upload(Renderer& renderer) {
    if (!_pixels) {
        _pixels = withPremultipliedAlpha(_source());
    }
    _contextLost = renderer.contextLost.add([this] { _levels.clear(); });
    uploadLevel(renderer, *_pixels);
    if (_hasMipMaps) {
        for (Bitmap level = halved(*_pixels); level.pixels().size() > 1; level = halved(level)) {
            uploadLevel(renderer, level);
        }
    }
    if (_source || !_isRestorable) {
        _pixels.reset();
    }
}

void Page::uploadLevel(const Renderer& renderer, const Bitmap& pixels) {
    _levels.push_back(renderer.createTexture(pixels.width(), pixels.height()));
    _levels.back()->upload(pixels.pixels());
}

std::size_t Page::levelFor(const Quad& quad) const {
    if (_levels.size() == 1) {
        return 0;
    }
    const double drawnArea = areaOf(quad, &Vertex::x, &Vertex::y);
    double levelArea = areaOf(quad, &Vertex::u, &Vertex::v) * _areaPixels;
    std::size_t level = 0;

    // Each level has a quarter of the pixels of the one before, so twice the drawn area is half-way to the next.
    for (; level + 1 < _levels.size() && levelArea > 2 * drawnArea; ++level) {
        levelArea /= 4;
    }
    return level;
}

} // namespace pm::gpu
