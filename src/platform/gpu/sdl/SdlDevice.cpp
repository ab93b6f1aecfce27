/*
 * Draws batches of textured quads with SDL's renderer, in one of two ways settled when each
 * texture is made. If the renderer accepts blending for premultiplied colour, pixels are uploaded
 * as they come and filtered. Otherwise they are turned into straight colour and shown unfiltered,
 * and their opacity is counted so that opaque runs can be copied without blending. A clip is
 * remembered as well as passed to SDL, because later draws work out the visible area from it.
 */
#include "platform/gpu/sdl/SdlDevice.hpp"

#include "platform/display/Pixel.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace pm::gpu {
namespace {

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

constexpr Uint8 FULL = 255;

// The source is added as it is, since its colour already contains its alpha, and what lies beneath
// is weakened by one minus that alpha.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A page in SDL's memory, with the blending, filtering and pixel form that belong together. The
// blend test in the constructor reads the handle, so the handle must stay declared before the
// flag.
class SdlTexture final : public DeviceTexture {
public:
    SdlTexture(TextureHandle texture, int width, int height)
        : _texture(std::move(texture)),
          _width(width),
          _height(height),
          _pitchBytes(width * static_cast<int>(sizeof(Argb))),
          _isPremultiplied(SDL_SetTextureBlendMode(get(), premultipliedBlending()) == 0) {
        // Filtering straight colours would mix the hidden colour of clear pixels into the edges of
        // a picture, so it is used only with premultiplied ones.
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
    /// Where the renderer blends without filtering, so that a copy of opaque pixels needs no blending, how many pixels
    /// above and to the left of each corner of a pixel are not wholly opaque. Empty elsewhere.
    [[nodiscard]] std::span<const std::uint32_t> seeThrough() const { return _seeThrough; }

    // Premultiplied colour must fade along with its alpha, straight colour must not: an opacity of
    // 0.5 gives 128 in all four channels for the first, and 255, 255, 255, 128 for the second. The
    // clamp keeps the result within a byte.
    [[nodiscard]] SDL_Color fade(float opacity) const {
        const auto alpha = static_cast<Uint8>(std::lrint(std::clamp(opacity, 0.0F, 1.0F) * FULL));
        const Uint8 colour = _isPremultiplied ? alpha : FULL;
        return {colour, colour, colour, alpha};
    }

private:
    void write(std::span<const Argb> pixels) override {
        // Declared out here because the span may point into it until the upload is done.
        std::vector<Argb> plain;
        if (!_isPremultiplied) {
            plain.resize(pixels.size());
            std::ranges::transform(pixels, plain.begin(), display::unpremultiplied);
            pixels = plain;
            countSeeThrough(pixels);
        }
        SDL_UpdateTexture(get(), nullptr, pixels.data(), _pitchBytes);
    }

    // Builds a table with one more row and column than the page, its first row and column zero.
    // The count within any rectangle then takes four entries: bottom right minus bottom left minus
    // top right plus top left; zero means wholly opaque. If only the top right pixel of a 2 x 2
    // page is see-through, the rows are 0 0 0, 0 0 1 and 0 0 1.
    void countSeeThrough(std::span<const Argb> pixels) {
        const auto stride = static_cast<std::size_t>(_width) + 1;
        _seeThrough.assign(stride * (static_cast<std::size_t>(_height) + 1), 0);
        for (std::size_t y = 0; y < static_cast<std::size_t>(_height); ++y) {
            std::uint32_t inRow = 0;
            for (std::size_t x = 0; x < static_cast<std::size_t>(_width); ++x) {
                // The stride less one is the page's width, as the pixels have no extra column.
                inRow += pixels[y * (stride - 1) + x] >> 24 != FULL ? 1 : 0;
                _seeThrough[(y + 1) * stride + x + 1] = _seeThrough[y * stride + x + 1] + inRow;
            }
        }
    }

    TextureHandle _texture;
    int _width;
    int _height;
    int _pitchBytes;
    bool _isPremultiplied;
    std::vector<std::uint32_t> _seeThrough;
};

/// Where a display has no refresh to wait for, SDL would only imitate the wait.
Uint32 rendererFlags(SDL_Window& window) {
    // Starts at zero, so a failed query counts as no refresh rate and asks for no waiting.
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
    // Null tells the caller that SDL refused the size; Renderer turns it into an exception.
    return texture ? std::make_unique<SdlTexture>(std::move(texture), width, height) : nullptr;
}

void SdlDevice::clear() {
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, FULL);
    SDL_RenderClear(_renderer.get());
}

void SdlDevice::setClip(const std::optional<Rectangle>& area) {
    if (!area) {
        _clip.reset();
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        return;
    }
    // Fractions are cut off, not rounded: a width of 99.9 becomes 99.
    _clip = SDL_Rect{static_cast<int>(area->x), static_cast<int>(area->y), static_cast<int>(area->width),
                     static_cast<int>(area->height)};
    SDL_RenderSetClipRect(_renderer.get(), &*_clip);
}

void SdlDevice::draw(DeviceTexture& texture, std::span<const Quad> quads) {
    // Holds only for textures that came from this class's createTexture.
    const auto& own = static_cast<const SdlTexture&>(texture);
    const SdlGeometry::Page page{own.width(), own.height(), own.filters(), own.seeThrough()};
    const SDL_Rect visible = visibleArea();
    _geometry.clear();
    for (const Quad& quad : quads) {
        _geometry.add(quad, own.fade(quad.alpha), page, visible);
    }
    if (_geometry.indices().empty()) {
        return;
    }
    // Copying opaque pixels without blending gives the same picture, in a fraction of the time a renderer that blends
    // on the processor takes.
    const std::span<const int> indices = _geometry.indices();
    // The runs lie one after another in the index list, so this moves on by each run's length. The
    // indices count from the first vertex of the whole batch, which is why every call gets all the
    // vertices.
    std::size_t first = 0;
    for (const SdlGeometry::Run& run : _geometry.runs()) {
        if (run.isOpaque) {
            SDL_SetTextureBlendMode(own.get(), SDL_BLENDMODE_NONE);
        }
        SDL_RenderGeometry(_renderer.get(), own.get(), _geometry.vertices().data(),
                           static_cast<int>(_geometry.vertices().size()), indices.subspan(first).data(),
                           static_cast<int>(run.indexCount));
        if (run.isOpaque) {
            // Puts back the mode that the constructor gives an unfiltered texture. A premultiplied
            // one has another mode, so its runs must not be marked opaque.
            SDL_SetTextureBlendMode(own.get(), SDL_BLENDMODE_BLEND);
        }
        first += run.indexCount;
    }
}

SDL_Rect SdlDevice::visibleArea() const {
    SDL_Rect output{};
    SDL_GetRendererOutputSize(_renderer.get(), &output.w, &output.h);
    SDL_Rect visible{};
    if (!_clip) {
        return output;
    }
    // A clip at 700, 500 of 200 x 200 on an output of 800 x 600 leaves 100 x 100; one wholly
    // outside leaves an empty rectangle.
    return SDL_IntersectRect(&*_clip, &output, &visible) == SDL_TRUE ? visible : SDL_Rect{};
}

void SdlDevice::present() {
    SDL_RenderPresent(_renderer.get());
}

} // namespace pm::gpu
