/*
 * Keeps one quad ready in the image's own space and rebuilds it when the texture or a texture
 * coordinate changes, so that drawing only has to place it. The size is taken once, at
 * construction: later textures are stretched to it, and `setSize()` changes nothing but the scale.
 * Without a texture the image keeps its size and draws nothing.
 */
#include "platform/gpu/Image.hpp"

#include "platform/gpu/Page.hpp"

#include <stdexcept>

namespace pm::gpu {
namespace {

constexpr std::array<Point, 4> UNIT_CORNERS{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

double ratio(double wanted, double present) {
    return present != 0 ? wanted / present : 1;
}

/// Pages do not repeat, and the device refuses a whole draw call for one coordinate beyond its page.
float ontoPage(double coordinate) {
    return static_cast<float>(std::clamp(coordinate, 0.0, 1.0));
}

} // namespace

Image::Image(TexturePtr texture) : _texture(std::move(texture)), _texCoords(UNIT_CORNERS) {
    if (!_texture) {
        throw std::invalid_argument("An image needs a texture");
    }
    _size = {_texture->width(), _texture->height()};
    updateQuad();
}

void Image::setTexture(TexturePtr texture) {
    _texture = std::move(texture);
    updateQuad();
}

void Image::setSize(double width, double height) {
    scaleX = ratio(width, _size.x);
    scaleY = ratio(height, _size.y);
}

// `at` throws `std::out_of_range` for a corner outside 0 to 3.
void Image::setTexCoords(int corner, Point coordinates) {
    _texCoords.at(corner) = coordinates;
    updateQuad();
}

Rectangle Image::bounds() const {
    return {0, 0, _size.x, _size.y};
}

void Image::dispose() {
    _texture = nullptr;
}

void Image::renderContent(Renderer& renderer, const Matrix& toWindow, double opacity) const {
    if (_texture) {
        page()->draw(renderer, _quad.placed(toWindow, opacity));
    }
}

void Image::updateQuad() {
    if (!_texture) {
        return;
    }
    const Rectangle& content = _texture->_content;
    // Stretches the unit square over the texture's content, then fits the texture to the image's
    // fixed size. If an image 100 wide gets a texture 50 wide whose content starts at 5 and is 40
    // wide, the ratio is 2 and the quad runs from 10 to 90.
    const Matrix toImage = Matrix{content.width, 0, 0, content.height, content.x, content.y}.then(
        Matrix::scaling(ratio(_size.x, _texture->width()), ratio(_size.y, _texture->height())));
    for (std::size_t corner = 0; corner < UNIT_CORNERS.size(); ++corner) {
        const Point position = toImage.apply(UNIT_CORNERS[corner]);
        const Point onPage = _texture->_toPage.apply(_texCoords[corner]);
        _quad.corners[corner] = {static_cast<float>(position.x), static_cast<float>(position.y), ontoPage(onPage.x),
                                 ontoPage(onPage.y)};
    }
}

} // namespace pm::gpu
