#include "platform/gpu/Renderer.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pm::gpu {
namespace {

Renderer* currentRenderer = nullptr;

/// Whether a quad lies wholly on one side of an area, so that it draws nothing inside it.
bool isApart(const Quad& quad, const Rectangle& area) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = quad.corners;
    const auto [left, right] = std::minmax({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x});
    const auto [top, bottom] = std::minmax({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y});
    return right <= area.left() || left >= area.right() || bottom <= area.top() || top >= area.bottom();
}

template <typename T>
bool areSameFrom(const std::vector<T>& one, std::size_t oneStart, const std::vector<T>& other, std::size_t otherStart) {
    return std::ranges::equal(std::span(one).subspan(oneStart), std::span(other).subspan(otherStart));
}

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
    _frame.cover.reset();
}

void Renderer::setClip(const std::optional<Rectangle>& area) {
    _frame.clip = area;
}

void Renderer::add(DeviceTexture& texture, const Quad& quad) {
    // Such a quad shows nothing on any device, and would make every frame look new, as it equals nothing.
    if (!quad.isFinite()) {
        return;
    }
    // What has moved out of sight, such as a ball that has fallen off the course, changes nothing that shows.
    if (_frame.clip && isApart(quad, *_frame.clip)) {
        return;
    }
    // A cover begins a batch of its own, so that the frames compare from the same place.
    const bool isCoverStart = _frame.cover && _frame.cover->batch == _frame.batches.size();
    const bool extends = !isCoverStart && !_frame.batches.empty() && _frame.batches.back().texture == &texture &&
                         _frame.batches.back().clip == _frame.clip;
    if (!extends) {
        _frame.batches.push_back({&texture, texture.content(), _frame.clip});
    }
    ++_frame.batches.back().quads;
    _frame.quads.push_back(quad);
}

void Renderer::beginCover() {
    _frame.cover = Start{_frame.batches.size(), _frame.quads.size()};
}

bool Renderer::Frame::looksLike(const Frame& drawn) const {
    if (!cover || !drawn.cover) {
        return *this == drawn;
    }
    return clip == drawn.clip && areSameFrom(batches, cover->batch, drawn.batches, drawn.cover->batch) &&
           areSameFrom(quads, cover->quad, drawn.quads, drawn.cover->quad);
}

void Renderer::endFrame() {
    _isPresentDue = _mustRedraw || !_frame.looksLike(_drawn);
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
