/*
 * Gathers copies of quads, placed in the batch's own space, along with runs that tell which page
 * consecutive quads use. Each addition appends quads and lengthens the runs by the same number, so
 * the run lengths add up to the number of quads. Drawing relies on that as it walks both lists in
 * step.
 */
#include "platform/gpu/QuadBatch.hpp"

#include "platform/gpu/Page.hpp"
#include "platform/gpu/Renderer.hpp"

namespace pm::gpu {

void QuadBatch::reset() {
    _quads.clear();
    _runs.clear();
}

void QuadBatch::addImage(const Image& image) {
    addImage(image, image.alpha, image.matrix());
}

// The given opacity and placement replace the image's own alpha and matrix, which are not
// consulted here.
void QuadBatch::addImage(const Image& image, double opacity, const Matrix& placement) {
    if (image.texture()) {
        _quads.push_back(image._quad.placed(placement, opacity));
        extendRuns(image.page(), 1);
    }
}

void QuadBatch::addQuadBatch(const QuadBatch& other) {
    const Matrix placement = other.matrix();
    for (const Quad& quad : other._quads) {
        _quads.push_back(quad.placed(placement, other.alpha));
    }
    for (const Run& run : other._runs) {
        extendRuns(run.page, run.length);
    }
}

std::array<Point, 4> QuadBatch::quadCorners(std::size_t index) const {
    std::array<Point, 4> corners;
    std::ranges::transform(_quads.at(index).corners, corners.begin(), &Vertex::position);
    return corners;
}

Rectangle QuadBatch::bounds() const {
    if (_quads.empty()) {
        return {};
    }
    // Starting from a real corner keeps the origin out of the bounds unless a quad reaches it.
    Point least = _quads.front().corners.front().position();
    Point most = least;
    for (const Quad& quad : _quads) {
        for (const Vertex& corner : quad.corners) {
            least = {std::min<double>(least.x, corner.x), std::min<double>(least.y, corner.y)};
            most = {std::max<double>(most.x, corner.x), std::max<double>(most.y, corner.y)};
        }
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

void QuadBatch::dispose() {
    reset();
    // Clearing alone keeps the vectors' capacity; this asks for the memory to be released too.
    _quads.shrink_to_fit();
    _runs.shrink_to_fit();
}

void QuadBatch::renderContent(Renderer& renderer, const Matrix& toWindow, double opacity) const {
    if (_isCovering) {
        renderer.beginCover();
    }
    std::span<const Quad> remaining = _quads;
    for (const Run& run : _runs) {
        for (const Quad& quad : remaining.first(run.length)) {
            run.page->draw(renderer, quad.placed(toWindow, opacity));
        }
        remaining = remaining.subspan(run.length);
    }
}

// Only the last run can grow, because the quads must keep their drawing order. Single quads from
// pages A, A, B, A make runs of 2, 1 and 1.
void QuadBatch::extendRuns(const std::shared_ptr<Page>& page, std::size_t length) {
    if (_runs.empty() || _runs.back().page != page) {
        _runs.push_back({page});
    }
    _runs.back().length += length;
}

} // namespace pm::gpu
