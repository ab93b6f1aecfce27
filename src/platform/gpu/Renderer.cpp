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
    _frame.batches.clear();
    _frame.quads.clear();
}

void Renderer::setClip(const std::optional<Rectangle>& area) {
    _frame.clip = area;
}

void Renderer::add(DeviceTexture& texture, const Quad& quad) {
    const bool extends = !_frame.batches.empty() && _frame.batches.back().texture == &texture &&
                         _frame.batches.back().clip == _frame.clip;
    if (!extends) {
        _frame.batches.push_back({&texture, texture.content(), _frame.clip});
    }
    ++_frame.batches.back().quads;
    _frame.quads.push_back(quad);
}

void Renderer::endFrame() {
    _isPresentDue = _mustRedraw || _frame != _drawn;
    if (_isPresentDue) {
        draw();
        _drawn = _frame; // Into the memory of the frame before, so that a steady run allocates nothing.
        _mustRedraw = false;
    }
}

void Renderer::present() {
    if (std::exchange(_isPresentDue, false)) {
        _device.present();
    }
}

void Renderer::draw() {
    _device.clear();
    std::span<const Quad> remaining = _frame.quads;
    const Batch* previous = nullptr;
    for (const Batch& batch : _frame.batches) {
        if (!previous || batch.clip != previous->clip) {
            _device.setClip(batch.clip);
        }
        _device.draw(*batch.texture, remaining.first(batch.quads));
        remaining = remaining.subspan(batch.quads);
        previous = &batch;
    }
    _device.setClip(_frame.clip);
}

} // namespace pm::gpu
