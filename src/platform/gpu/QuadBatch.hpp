#pragma once

#include "platform/gpu/DisplayObject.hpp"
#include "platform/gpu/Image.hpp"

#include <array>
#include <vector>

namespace pm::gpu {

/// Copies of textured quads, drawn in the order they were added; neighbours on one texture page cost one draw call.
/// It keeps its memory when it is reset, so refilling it every frame allocates nothing.
class QuadBatch final : public DisplayObject {
public:
    void reset();

    /// Adds an image as it stands: with its own matrix and alpha.
    void addImage(const Image& image);

    /// Adds an image with this alpha and matrix in place of its own.
    void addImage(const Image& image, double opacity, const Matrix& placement);

    /// Adds the quads of a different batch, through that batch's matrix and alpha.
    void addQuadBatch(const QuadBatch& other);

    [[nodiscard]] std::size_t numQuads() const { return _quads.size(); }

    /// While set, the batch covers all that is drawn before it, as a menu over the game does, and holds it: the
    /// window is drawn anew only when the batch or what follows it changes.
    void setCovering(bool isCovering) { _isCovering = isCovering; }

    /// Where the corners of a quad lie in the batch's space, numbered as in `Image`.
    [[nodiscard]] std::array<Point, 4> quadCorners(std::size_t index) const;

    [[nodiscard]] Rectangle bounds() const override;
    void dispose() override;

private:
    /// Neighbouring quads on one page.
    struct Run {
        std::shared_ptr<Page> page;
        std::size_t length = 0;
    };

    void renderContent(Renderer& renderer, const Matrix& toWindow, double opacity) const override;
    void extendRuns(const std::shared_ptr<Page>& page, std::size_t length);

    std::vector<Quad> _quads;
    std::vector<Run> _runs;
    bool _isCovering = false;
};

using QuadBatchPtr = std::shared_ptr<QuadBatch>;

} // namespace pm::gpu
