/*
 * Turns the image of one atlas page into a texture and hands it to the callback. A PNG is read at
 * once and decoded elsewhere; a timer event then waits for the pixels, uploads them and answers.
 * For an ATF the owner fetches the texture, and its callback leads to the same answer.
 */
#include "framework/texture/TextureLoader.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/texture/TextureData.hpp"
#include "platform/bitmap/Png.hpp"

#include <system_error>

namespace pm {

PngDecoding PngDecoding::start(const std::string& id) {
    PngDecoding decoding;
    try {
        decoding.file = AssetManager::getByteArray(id);
    } catch (const std::system_error&) {
        std::promise<Bitmap> unreadable;
        // Kept in the future, the error is thrown again by `get` in `uploadPNG`, inside
        // `readTexture`, which notes it for the load.
        unreadable.set_exception(std::current_exception());
        decoding.pixels = unreadable.get_future();
    }
    if (decoding.file) {
        decoding.pixels = std::async(std::launch::async | std::launch::deferred,
                                     [file = decoding.file] { return png::decode(file->bytes); });
    }
    return decoding;
}

TextureLoader::TextureLoader(gpu::TextureAtlas& page, double scale, Callback callback)
    : atlas(page), scale(scale), callback(std::move(callback)) {}

void TextureLoader::loadPNG(const std::string& id, TextureData& owner) {
    scale *= owner.localScale;
    _png = owner.takeDecoding(id);
    _later.start(0, [this, id, &owner] {
        answer(owner.readTexture(id, [this] { return _png.pixels.valid() ? uploadPNG() : nullptr; }));
    });
}

void TextureLoader::loadATF(const std::string& id, TextureData& owner) {
    owner.getATFTexture(id, [this](gpu::TexturePtr texture) { answer(std::move(texture)); });
}

gpu::TexturePtr TextureLoader::uploadPNG() {
    // `get` uses the future up, so a decoding can be uploaded once. `restore` therefore holds the
    // file and decodes it anew.
    return gpu::Texture::fromBitmap(_png.pixels.get(),
                                    {.mipMaps = TextureManager::useMipMaps,
                                     .scale = TextureManager::scale * scale,
                                     .restore = [file = _png.file] { return png::decode(file->bytes); }});
}

void TextureLoader::answer(gpu::TexturePtr texture) {
    // The member is emptied first and the function runs from a temporary, because the call may
    // destroy this loader.
    std::exchange(callback, nullptr)(std::move(texture), atlas);
}

} // namespace pm
