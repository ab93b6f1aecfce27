/*
 * Composes the stage and its overlay into one picture and draws that as a single quad. The
 * compositor is asked for changes at every render, but the pixels are uploaded only when the
 * picture or its texture is new. An empty picture gives up the texture and adds nothing to the
 * frame.
 */
#include "platform/host/DisplayListView.hpp"

namespace pm {
namespace {

constexpr gpu::Quad UNIT_QUAD{{{{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 1, 1, 1}}}};

} // namespace

DisplayListView::DisplayListView(Stage& stage, gpu::Renderer& renderer)
    : _stage(stage), _renderer(renderer), _contextLost(renderer.contextLost.add([this] { _texture = nullptr; })) {}

void DisplayListView::render() {
    const bool hasChanged = _compositor.update({&_stage, &_stage.overlay()}, _stage.stageWidth(), _stage.stageHeight());
    const display::Layer& picture = _compositor.picture();
    if (picture.isEmpty()) {
        _texture = nullptr;
        return;
    }

    const PixelSize size{picture.width, picture.height};
    // A lost context clears the texture, so it is made and filled again here even when the picture
    // itself has not changed.
    const bool needsTexture = !_texture || size != _textureSize;
    if (needsTexture) {
        _texture = _renderer.createTexture(size.width, size.height);
        _textureSize = size;
    }
    if (needsTexture || hasChanged) {
        _texture->upload(picture.pixels);
    }
    const Matrix placement = Matrix::scaling(size.width, size.height).then(Matrix::translation(picture.x, picture.y));
    if (_isCovering) {
        _renderer.beginCover();
    }
    _renderer.add(*_texture, UNIT_QUAD.placed(placement, 1));
}

} // namespace pm
