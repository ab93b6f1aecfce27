#pragma once

#include "platform/gpu/Quad.hpp"

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace pm::gpu {

/// The triangles that SDL's renderer is handed for one batch of quads. Only what can show is handed over: a quad is cut
/// to the area that its pixels may fill, and each pixel left shows the same point of the page as before. So no quad,
/// however far it reaches past the window, costs a renderer more than the window's own pixels, and SDL's software
/// renderer, which scales a copy into a surface the size of its whole destination before it clips, never sees one
/// larger than the window.
///
/// Nor is it handed what it cannot draw. A quad with a corner or a texture coordinate that is not finite is left out.
/// Where the renderer copies whole pixels of the page, each square part is a copy of at least one of them, and of none
/// outside the quad's own rectangle of the page.
class SdlGeometry {
public:
    /// What the quads show, and how the renderer samples it.
    struct Page {
        int width = 0; ///< In pixels.
        int height = 0;
        bool filters = true; ///< Whether the renderer mixes the pixels around each sample, or shows the one under it.

        /// Where known, for each corner of a pixel, row by row, how many pixels above and to the left of it are not
        /// wholly opaque: (width + 1) x (height + 1) counts.
        std::span<const std::uint32_t> seeThrough;
    };

    /// Triangles in a row of `indices()` that all show wholly opaque pixels at full opacity, or that do not. The
    /// former cover what lies beneath them, and need no blending: every pixel of the page that the renderer reads for
    /// them is opaque.
    struct Run {
        std::size_t indexCount = 0;
        bool isOpaque = false;
    };

    void clear();

    /// Adds a quad, in the window's pixels, cut to `visible`, an area on whole pixels.
    void add(const Quad& quad, SDL_Color colour, const Page& page, const SDL_Rect& visible);

    [[nodiscard]] std::span<const SDL_Vertex> vertices() const { return _vertices; }
    [[nodiscard]] std::span<const int> indices() const { return _indices; }
    [[nodiscard]] std::span<const Run> runs() const { return _runs; }

private:
    /// A square quad, where the renderer filters, or where it copies whole pixels of the page.
    void addFiltered(const Quad& quad, SDL_Color colour, const Page& page, const SDL_Rect& visible);
    void addCopied(const Quad& quad, SDL_Color colour, const Page& page, const SDL_Rect& visible);
    void addTurned(const Quad& quad, SDL_Color colour, const SDL_Rect& visible);

    /// The two triangles of the corners, as they are.
    void addWhole(const Quad& quad, SDL_Color colour, bool isOpaque);

    void extendRuns(std::size_t indexCount, bool isOpaque);

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Run> _runs;
};

} // namespace pm::gpu
