#include "platform/gpu/sdl/SdlDevice.hpp"

#include "platform/display/Pixel.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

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

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class SdlTexture final : public DeviceTexture {
public:
    SdlTexture(TextureHandle texture, int width)
        : _texture(std::move(texture)),
          _pitchBytes(width * static_cast<int>(sizeof(Argb))),
          _isPremultiplied(SDL_SetTextureBlendMode(get(), premultipliedBlending()) == 0) {
        SDL_SetTextureScaleMode(get(), _isPremultiplied ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        if (!_isPremultiplied) {
            SDL_SetTextureBlendMode(get(), SDL_BLENDMODE_BLEND);
        }
    }

    [[nodiscard]] SDL_Texture* get() const { return _texture.get(); }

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
    return texture ? std::make_unique<SdlTexture>(std::move(texture), width) : nullptr;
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
    for (const Quad& quad : quads) {
        for (const int corner : trianglesOf(quad)) {
            _indices.push_back(static_cast<int>(_vertices.size()) + corner);
        }
        const SDL_Color colour = own.fade(quad.alpha);
        for (const Vertex& corner : quad.corners) {
            _vertices.push_back({{corner.x, corner.y}, colour, {corner.u, corner.v}});
        }
    }
    SDL_RenderGeometry(_renderer.get(), own.get(), _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
}

void SdlDevice::present() {
    SDL_RenderPresent(_renderer.get());
}

} // namespace pm::gpu
