#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/core/Timer.hpp"
#include "platform/gpu/TextureAtlas.hpp"

#include <future>
#include <string>

namespace pm {

class TextureData;

/// A page picture on its way from its file: read on the main thread, decoded on another.
struct PngDecoding {
    ByteArrayPtr file;          ///< Null when the asset is missing or cannot be read.
    std::future<Bitmap> pixels; ///< None for a missing asset; throws the reading's error for one that cannot be read.

    /// Reads the file now, and decodes it on another thread, or on the main thread later when no other can be had.
    [[nodiscard]] static PngDecoding start(const std::string& id);
};

/// Makes the texture of one atlas page, and answers once, with a later event.
class TextureLoader {
public:
    /// The texture is null when the page's image cannot be loaded. The call may destroy the loader.
    using Callback = std::function<void(gpu::TexturePtr texture, gpu::TextureAtlas& page)>;

    TextureLoader(gpu::TextureAtlas& page, double scale, Callback callback);

    gpu::TextureAtlas& atlas; ///< The page.
    double scale;             ///< That of the whole atlas; `loadPNG` multiplies it by the tier's.
    Callback callback;        ///< Empty once it has been called.

    /// The picture goes to the device on the main thread, with the answer; it is decoded on another, or has been
    /// since the owner was prepared.
    void loadPNG(const std::string& id, TextureData& owner);
    void loadATF(const std::string& id, TextureData& owner);

private:
    [[nodiscard]] gpu::TexturePtr uploadPNG();
    void answer(gpu::TexturePtr texture);

    PngDecoding _png; ///< Waited for by the destructor, should the loader go before it answers.
    Timer _later;
};

} // namespace pm
