#pragma once

#include "platform/core/StringMap.hpp"
#include "platform/gpu/Texture.hpp"

#include <string_view>

namespace pm::gpu {

/// The named regions of one page, from an XML description: a `TextureAtlas` element of `SubTexture` elements with
/// `name`, `x`, `y`, `width`, `height` and, where needed, `rotated` and, for a trimmed picture, `frameX`,
/// `frameY`, `frameWidth` and `frameHeight`.
class TextureAtlas {
public:
    /// The description's numbers are divided by `scale` to give units. Throws `FormatError` when it is damaged.
    explicit TextureAtlas(std::string_view description, double scale = 1);

    /// In the order of the description.
    [[nodiscard]] const std::vector<std::string>& names() const { return _names; }

    /// The whole page; null until it is given one.
    [[nodiscard]] const TexturePtr& texture() const { return _texture; }
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }

    /// Null for an unknown name, and without a page.
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const;

private:
    std::vector<std::string> _names;
    StringMap<TextureRegion> _regions;
    TexturePtr _texture;
};

} // namespace pm::gpu
