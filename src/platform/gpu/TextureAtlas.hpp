#pragma once

#include "platform/core/StringMap.hpp"
#include "platform/gpu/Texture.hpp"

#include <optional>
#include <string_view>

namespace pm::gpu {

/// The named regions of one page, from an XML description: a `TextureAtlas` element of `SubTexture` elements with
/// `name`, `x`, `y`, `width`, `height` and, where needed, `rotated` and, for a trimmed picture, `frameX`,
/// `frameY`, `frameWidth` and `frameHeight`.
class TextureAtlas {
public:
    /// The description's numbers are divided by `scale` to give units. Throws `FormatError` when it is damaged,
    /// which includes a number that is not one, a negative width or height, and a picture without a name or with
    /// the name of another.
    explicit TextureAtlas(std::string_view description, double scale = 1);

    /// In the order of the description.
    [[nodiscard]] const std::vector<std::string>& names() const { return _names; }

    /// The whole page; null until it is given one.
    [[nodiscard]] const TexturePtr& texture() const { return _texture; }
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }

    /// Null for an unknown name, and without a page.
    [[nodiscard]] TexturePtr getTexture(std::string_view name) const;

    /// The first region, in the order of the description, that a page of `size` (in units) does not hold: one that
    /// passes an edge by `pixel` (one of the page's pixels, in units) or more. A region on the very edge is held, and
    /// so is one that passes it by less, since a smaller copy of a page can lose that much to rounding.
    [[nodiscard]] std::optional<std::string> findRegionOutside(Point size, double pixel) const;

private:
    std::vector<std::string> _names;
    StringMap<TextureRegion> _regions;
    TexturePtr _texture;
};

} // namespace pm::gpu
