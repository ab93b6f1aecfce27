// An atlas description, a zero byte, and a compressed page: every region that they give can be drawn.
#include "Target.hpp"
#include "platform/gpu/QuadBatch.hpp"
#include "platform/gpu/TextureAtlas.hpp"

#include <algorithm>

void pm::fuzz::consume(ByteSpan bytes) {
    const auto separator = std::ranges::find(bytes, 0);
    gpu::TextureAtlas atlas(asText({bytes.begin(), separator}));
    atlas.setTexture(separator == bytes.end() ? gpu::Texture::fromColor(1, 1)
                                              : gpu::Texture::fromCompressed({separator + 1, bytes.end()}));

    gpu::QuadBatch batch;
    for (const std::string& name : atlas.names()) {
        batch.addImage(gpu::Image(atlas.getTexture(name)));
    }
    require(batch.numQuads() <= atlas.names().size());
}
