#include "platform/gpu/Renderer.hpp"

#include <stdexcept>
#include <string>

namespace pm::gpu {
namespace {

Renderer* currentRenderer = nullptr;

} // namespace

Renderer* Renderer::current() {
    return currentRenderer;
}

Renderer::Renderer(Device& device) : _device(device) {
    currentRenderer = this;
}

Renderer::~Renderer() {
    contextLost.dispatch();
    if (currentRenderer == this) {
        currentRenderer = nullptr;
    }
}

std::unique_ptr<DeviceTexture> Renderer::createTexture(int width, int height) const {
    auto texture = _device.createTexture(width, height);
    if (!texture) {
        throw std::runtime_error("The graphics device cannot hold a texture of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    }
    return texture;
}

void Renderer::beginFrame() {
    _drawCalls = 0;
    _device.clear();
}

void Renderer::setClip(const std::optional<Rectangle>& area) {
    flush();
    _device.setClip(area);
}

void Renderer::add(DeviceTexture& texture, const Quad& quad) {
    if (&texture != _texture) {
        flush();
        _texture = &texture;
    }
    _quads.push_back(quad);
}

void Renderer::endFrame() {
    flush();
}

void Renderer::flush() {
    if (!_quads.empty()) {
        _device.draw(*_texture, _quads);
        _quads.clear();
        ++_drawCalls;
    }
}

} // namespace pm::gpu
