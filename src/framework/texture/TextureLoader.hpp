#pragma once

#include "platform/core/Timer.hpp"
#include "platform/gpu/TextureAtlas.hpp"

#include <string>

namespace pm {

class TextureData;

/// Makes the texture of one atlas page, and answers once, with a later event.
class TextureLoader {
public:
    /// The texture is null when the page's image cannot be loaded. The call may destroy the loader.
    using Callback = std::function<void(gpu::TexturePtr texture, gpu::TextureAtlas& page)>;

    TextureLoader(gpu::TextureAtlas& page, double scale, Callback callback);

    gpu::TextureAtlas& atlas; ///< The page.
    double scale;             ///< That of the whole atlas; `loadPNG` multiplies it by the tier's.
    Callback callback;        ///< Empty once it has been called.

    void loadPNG(const std::string& id, TextureData& owner);
    void loadATF(const std::string& id, TextureData& owner);

private:
    [[nodiscard]] gpu::TexturePtr decodePNG(const ByteArrayPtr& file) const;
    void answer(gpu::TexturePtr texture);

    Timer _later;
};

} // namespace pm
