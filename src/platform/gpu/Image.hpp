#pragma once

#include "platform/gpu/DisplayObject.hpp"
#include "platform/gpu/Quad.hpp"
#include "platform/gpu/Texture.hpp"

namespace pm::gpu {

/// One textured quad, of the size of the texture that it was made with.
class Image final : public DisplayObject {
public:
    /// Throws `std::invalid_argument` without a texture.
    explicit Image(TexturePtr texture);

    [[nodiscard]] const TexturePtr& texture() const { return _texture; }

    /// Changes the picture and keeps the size.
    void setTexture(TexturePtr texture);

    /// Sets the scale so that the unturned image has this size in its parent.
    void setSize(double width, double height);

    /// Corners 0 to 3 are top left, top right, bottom left and bottom right: by default (0, 0), (1, 0), (0, 1), (1, 1).
    void setTexCoords(int corner, Point coordinates);

    [[nodiscard]] Rectangle bounds() const override;
    void dispose() override;

private:
    friend class QuadBatch;

    void renderContent(Renderer& renderer, const Matrix& toWindow, double opacity) const override;
    void updateQuad();

    /// Only while there is a texture.
    [[nodiscard]] const std::shared_ptr<Page>& page() const { return _texture->_page; }

    TexturePtr _texture;
    Point _size;
    std::array<Point, 4> _texCoords;
    Quad _quad;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace pm::gpu
