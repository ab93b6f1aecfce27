#pragma once

#include "platform/core/Matrix.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace pm::gpu {

/// One corner of a quad, in the precision that the graphics card takes.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0; ///< From 0 to 1 across the page.
    float v = 0;

    [[nodiscard]] Point position() const { return {x, y}; }

    friend constexpr bool operator==(const Vertex&, const Vertex&) = default;
};

/// Four corners: top left, top right, bottom left and bottom right.
struct Quad {
    std::array<Vertex, 4> corners;
    float alpha = 1;

    [[nodiscard]] Quad placed(const Matrix& placement, double opacity) const {
        Quad result = *this;
        for (Vertex& corner : result.corners) {
            const Point position = placement.apply(corner.position());
            corner.x = static_cast<float>(position.x);
            corner.y = static_cast<float>(position.y);
        }
        result.alpha *= static_cast<float>(opacity);
        return result;
    }

    /// Whether every corner lies somewhere and shows some point of the page. A quad that does not cannot be drawn.
    [[nodiscard]] bool isFinite() const {
        return std::ranges::all_of(corners, [](const Vertex& corner) {
            return std::isfinite(corner.x) && std::isfinite(corner.y) && std::isfinite(corner.u) &&
                   std::isfinite(corner.v);
        });
    }

    friend constexpr bool operator==(const Quad&, const Quad&) = default;
};

} // namespace pm::gpu
