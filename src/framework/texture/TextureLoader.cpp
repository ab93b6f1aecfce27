#include "framework/texture/TextureLoader.hpp"

#include "framework/texture/TextureData.hpp"
#include "platform/bitmap/Png.hpp"

namespace pm {

TextureLoader::TextureLoader(gpu::TextureAtlas& page, double scale, Callback callback)
    : atlas(page), scale(scale), callback(std::move(callback)) {}

void TextureLoader::loadPNG(const std::string& id, TextureData& owner) {
    scale *= owner.localScale;
    _later.start(0, [this, id, &owner] {
        answer(owner.readTexture(id, [this](const ByteArrayPtr& file) { return decodePNG(file); }));
    });
}

void TextureLoader::loadATF(const std::string& id, TextureData& owner) {
    owner.getATFTexture(id, [this](gpu::TexturePtr texture) { answer(std::move(texture)); });
}

gpu::TexturePtr TextureLoader::decodePNG(const ByteArrayPtr& file) const {
    const auto decode = [file] { return png::decode(file->bytes); };
    return gpu::Texture::fromBitmap(
        decode(), {.mipMaps = TextureManager::useMipMaps, .scale = TextureManager::scale * scale, .restore = decode});
}

void TextureLoader::answer(gpu::TexturePtr texture) {
    std::exchange(callback, nullptr)(std::move(texture), atlas);
}

} // namespace pm
