#include "platform/gpu/sdl/SdlDevice.hpp"

#include "platform/display/Pixel.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace pm::gpu {
namespace {

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

constexpr Uint8 FULL = 255;

/// The two triangles of a quad, by the numbers of its corners.
///
/// SDL's software renderer copies a rectangle that is split from its top left to its bottom right. That is faster and
/// more exact than its triangles, but ignores mirroring and turning, so only a plain quad is split that way.
std::array<int, 6> trianglesOf(const Quad& quad) {
    const auto& [first, second, third, last] = quad.corners;
    const bool isPlain = first.x < second.x && first.y < third.y && first.u < second.u && first.v < third.v &&
                         first.u == third.u && first.v == second.v && last.u == second.u && last.v == third.v;
    const bool risesFromFirstToLast = (last.x - first.x) * (last.y - first.y) < 0;
    return isPlain || risesFromFirstToLast ? std::array{0, 1, 3, 0, 3, 2} : std::array{0, 1, 2, 2, 1, 3};
}

/// One side of a square quad, or a part of it: from where to where it lies on the window, and what it shows of its
/// page at each end.
struct Side {
    float from = 0;
    float to = 0;
    float pageFrom = 0;
    float pageTo = 0;
};

/// Whether a quad stands square to the window and shows a rectangle of its page square to it, mirrored or not.
bool isSquare(const Quad& quad) {
    const auto& [first, second, third, last] = quad.corners;
    return first.y == second.y && third.y == last.y && first.x == third.x && second.x == last.x &&
           first.v == second.v && third.v == last.v && first.u == third.u && second.u == last.u;
}

/// The pixel boundary that an edge at this coordinate meets: the pixels whose centres lie between two edges are those
/// between their boundaries. A centre on an edge goes with what lies to its right or below it, as on the graphics card.
double boundaryAt(float coordinate) {
    return std::ceil(static_cast<double>(coordinate) - 0.5);
}

/// The boundary before a pixel of a page, in texture coordinates. SDL's software renderer takes a rectangle's texture
/// coordinates times the page's size in single precision to whole pixels by cutting off the fraction, so the coordinate
/// is the nearest one that does not fall short of the boundary there.
float pageBoundary(double pixel, int pagePixels) {
    auto coordinate = static_cast<float>(pixel / pagePixels);
    while (coordinate * static_cast<float>(pagePixels) < pixel) {
        coordinate = std::nextafter(coordinate, 2.0F);
    }
    return coordinate;
}

/// The page's pixel under a coordinate, from one boundary to the next.
std::pair<float, float> pixelOfPage(float coordinate, int pagePixels) {
    const double pixel = std::clamp(std::floor(static_cast<double>(coordinate) * pagePixels), 0.0, pagePixels - 1.0);
    return {pageBoundary(pixel, pagePixels), pageBoundary(pixel + 1, pagePixels)};
}

/// A side whose texture coordinate does not change, which stretches one line of its page's pixels over it, as the same
/// line from one boundary to the next: where the renderer shows the pixel under each sample, that is the same picture.
/// SDL's software renderer reads such a side as a source of no pixels, and fills the place with the vertex colour or
/// draws its triangles out of place. A renderer that filters keeps the one coordinate, which it samples at every pixel.
Side spanningItsPixel(Side side, int pagePixels) {
    if (side.pageFrom == side.pageTo) {
        std::tie(side.pageFrom, side.pageTo) = pixelOfPage(side.pageFrom, pagePixels);
    }
    return side;
}

/// A side of a square quad cut at whole pixels: the same pixels, each showing the same point of the page at its centre.
/// SDL's software renderer rounds a rectangle's corner and its size each on its own, so that quads that meet at a
/// fraction of a pixel, like the bands of a picture that skips its clear parts, would leave a line of pixels between
/// them that neither fills. On whole pixels, every renderer fills the same pixels with them.
///
/// An end moved out to its boundary may have to show a point beyond the page's edge, which SDL refuses. The line of
/// pixels inside that end then gets a part of its own, which shows the page's pixel under their centres. The parts
/// follow the side's direction; there are none when no pixel centre lies between its ends.
std::span<const Side> onWholePixels(Side side, int pagePixels, std::array<Side, 3>& parts) {
    const bool isReversed = side.to < side.from;
    if (isReversed) {
        side = {side.to, side.from, side.pageTo, side.pageFrom};
    }
    const double toPage = (static_cast<double>(side.pageTo) - side.pageFrom) / (side.to - side.from);
    const auto pageAt = [&](double position) {
        if (position == side.from || position == side.to) {
            return position == side.from ? side.pageFrom : side.pageTo;
        }
        return static_cast<float>(side.pageFrom + (position - side.from) * toPage);
    };
    const auto isOnPage = [](float coordinate) { return coordinate >= 0 && coordinate <= 1; };
    const auto pixelUnder = [&](double position) {
        const auto [pageFrom, pageTo] = pixelOfPage(pageAt(position), pagePixels);
        return Side{static_cast<float>(position - 0.5), static_cast<float>(position + 0.5), pageFrom, pageTo};
    };

    double start = boundaryAt(side.from);
    double end = boundaryAt(side.to);
    const bool startsOffPage = start < end && !isOnPage(pageAt(start));
    const bool endsOffPage = start + (startsOffPage ? 1 : 0) < end && !isOnPage(pageAt(end));
    std::size_t count = 0;
    if (startsOffPage) {
        parts[count++] = pixelUnder(start + 0.5);
        ++start;
    }
    if (endsOffPage) {
        --end;
    }
    if (start < end) {
        parts[count++] = {static_cast<float>(start), static_cast<float>(end), pageAt(start), pageAt(end)};
    }
    if (endsOffPage) {
        parts[count++] = pixelUnder(end + 0.5);
    }

    const std::span<Side> result(parts.data(), count);
    if (isReversed) {
        std::ranges::reverse(result);
        for (Side& part : result) {
            part = {part.to, part.from, part.pageTo, part.pageFrom};
        }
    }
    return result;
}

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlTexture final : public DeviceTexture {
public:
    SdlTexture(TextureHandle texture, int width, int height)
        : _texture(std::move(texture)),
          _width(width),
          _height(height),
          _pitchBytes(width * static_cast<int>(sizeof(Argb))),
          _isPremultiplied(SDL_SetTextureBlendMode(get(), premultipliedBlending()) == 0) {
        SDL_SetTextureScaleMode(get(), _isPremultiplied ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        if (!_isPremultiplied) {
            SDL_SetTextureBlendMode(get(), SDL_BLENDMODE_BLEND);
        }
    }

    [[nodiscard]] SDL_Texture* get() const { return _texture.get(); }
    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }

    /// Whether the renderer mixes the page's pixels around each sample, or shows the one under it.
    [[nodiscard]] bool filters() const { return _isPremultiplied; }

    /// The vertex colour that fades this texture.
    [[nodiscard]] SDL_Color fade(float opacity) const {
        const auto alpha = static_cast<Uint8>(std::lrint(std::clamp(opacity, 0.0F, 1.0F) * FULL));
        const Uint8 colour = _isPremultiplied ? alpha : FULL;
        return {colour, colour, colour, alpha};
    }

private:
    void write(std::span<const Argb> pixels) override {
        std::vector<Argb> plain;
        if (!_isPremultiplied) {
            plain.resize(pixels.size());
            std::ranges::transform(pixels, plain.begin(), display::unpremultiplied);
            pixels = plain;
        }
        SDL_UpdateTexture(get(), nullptr, pixels.data(), _pitchBytes);
    }

    TextureHandle _texture;
    int _width;
    int _height;
    int _pitchBytes;
    bool _isPremultiplied;
};

/// Where a display has no refresh to wait for, SDL would only imitate the wait.
Uint32 rendererFlags(SDL_Window& window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(&window), &mode);
    return mode.refresh_rate > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
}

} // namespace

SdlDevice::SdlDevice(SDL_Window& window) : _renderer(SDL_CreateRenderer(&window, -1, rendererFlags(window))) {
    if (!_renderer) {
        throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
    }
}

std::unique_ptr<DeviceTexture> SdlDevice::createTexture(int width, int height) {
    TextureHandle texture(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    return texture ? std::make_unique<SdlTexture>(std::move(texture), width, height) : nullptr;
}

void SdlDevice::clear() {
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, FULL);
    SDL_RenderClear(_renderer.get());
}

void SdlDevice::setClip(const std::optional<Rectangle>& area) {
    if (!area) {
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        return;
    }
    const SDL_Rect pixels{static_cast<int>(area->x), static_cast<int>(area->y), static_cast<int>(area->width),
                          static_cast<int>(area->height)};
    SDL_RenderSetClipRect(_renderer.get(), &pixels);
}

void SdlDevice::draw(DeviceTexture& texture, std::span<const Quad> quads) {
    const auto& own = static_cast<const SdlTexture&>(texture);
    _vertices.clear();
    _indices.clear();
    const auto add = [&](const Quad& quad, SDL_Color colour) {
        for (const int corner : trianglesOf(quad)) {
            _indices.push_back(static_cast<int>(_vertices.size()) + corner);
        }
        for (const Vertex& corner : quad.corners) {
            _vertices.push_back({{corner.x, corner.y}, colour, {corner.u, corner.v}});
        }
    };
    for (const Quad& quad : quads) {
        const SDL_Color colour = own.fade(quad.alpha);
        if (!isSquare(quad)) {
            add(quad, colour);
            continue;
        }
        const auto& [first, second, third, last] = quad.corners;
        std::array<Side, 3> columns;
        std::array<Side, 3> rows;
        const auto forThisTexture = [&](Side side, int pagePixels) {
            return own.filters() ? side : spanningItsPixel(side, pagePixels);
        };
        for (const Side& column : onWholePixels({first.x, second.x, first.u, second.u}, own.width(), columns)) {
            const Side across = forThisTexture(column, own.width());
            for (const Side& row : onWholePixels({first.y, third.y, first.v, third.v}, own.height(), rows)) {
                const Side down = forThisTexture(row, own.height());
                add({{{{across.from, down.from, across.pageFrom, down.pageFrom},
                       {across.to, down.from, across.pageTo, down.pageFrom},
                       {across.from, down.to, across.pageFrom, down.pageTo},
                       {across.to, down.to, across.pageTo, down.pageTo}}},
                     quad.alpha},
                    colour);
            }
        }
    }
    SDL_RenderGeometry(_renderer.get(), own.get(), _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
}

void SdlDevice::present() {
    SDL_RenderPresent(_renderer.get());
}

} // namespace pm::gpu
