/*
 * Traces the regions in two stages. Chipmunk first marches over a grid on which nodes are merely
 * inside or outside, which gives closed loops with vertices midway between nodes. Holes are then
 * dropped, and each remaining vertex is moved to where the function changes sign, or to the edge
 * of the bounds.
 */
#include "platform/physics/MarchingSquares.hpp"

#include "platform/core/Handle.hpp"
#include "platform/physics/Error.hpp"
#include "platform/physics/chipmunk/Chipmunk.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace pm::physics {

namespace {

// The flag frees the lines along with the set, so polygons must be copied out while the handle
// lives.
void freeWithLines(cpPolylineSet* set) {
    cpPolylineSetFree(set, cpTrue);
}

using PolylineSet = Handle<cpPolylineSet, freeWithLines>;

/// Traces in grid coordinates, where node (1, 1) is the top-left corner of the bounds. A ring of nodes that count as
/// outside lies around the bounds, so that every outline closes.
class Tracer {
public:
    // A width of 100 with cells of 30 gives 4 cells and a last node of 6. Nodes 1 to 5 lie at 0,
    // 30, 60, 90 and 100 from the left edge, and nodes 0 and 6 belong to the ring.
    Tracer(const IsoFunction& function, const Rectangle& bounds, Point cellSize)
        : _function(function),
          _bounds(bounds),
          _cellSize(cellSize),
          _lastNode{std::ceil(bounds.width / cellSize.x) + 2, std::ceil(bounds.height / cellSize.y) + 2} {}

    /// Every vertex lies midway between an inside and an outside node.
    [[nodiscard]] PolylineSet march() {
        const auto addSegment = [](cpVect from, cpVect to, void* set) {
            cpPolylineSetCollectSegment(from, to, static_cast<cpPolylineSet*>(set));
        };
        const auto sample = [](cpVect near, void* tracer) {
            // Chipmunk interpolates the sample positions, so they are rounded to the node they
            // stand for.
            const Point node{std::floor(near.x + 0.5), std::floor(near.y + 0.5)};
            return static_cast<const Tracer*>(tracer)->isInside(node) ? 1.0 : -1.0;
        };
        PolylineSet loops(cpPolylineSetNew());
        // There is one more sample than the last node's number, since counting starts at 0. This
        // spaces the samples exactly 1 apart.
        cpMarchSoft(cpBBNew(0, 0, _lastNode.x, _lastNode.y), static_cast<unsigned long>(_lastNode.x) + 1,
                    static_cast<unsigned long>(_lastNode.y) + 1, 0, addSegment, loops.get(), sample, this);
        return loops;
    }

    /// Where the outline really passes between the two nodes next to a traced vertex.
    [[nodiscard]] Point crossing(Point vertex, int quality) const {
        // One coordinate is whole and the other ends in a half, so rounding to halves removes
        // small errors. From (2.5, 3) come the nodes (2, 3) and (3, 3); an unrounded 3.0000001
        // would lead to row 4.
        const Point midway{std::round(2 * vertex.x) / 2, std::round(2 * vertex.y) / 2};
        Point insideNode{std::floor(midway.x), std::floor(midway.y)};
        Point outsideNode{std::ceil(midway.x), std::ceil(midway.y)};
        if (!isInside(insideNode)) {
            std::swap(insideNode, outsideNode);
        }
        Point inside = place(insideNode);
        // The ring lies beyond the bounds, so the outline is cut off at the inside node, which is
        // on their edge. At a corner two vertices can land on the same point.
        if (isInRing(outsideNode)) {
            return inside;
        }

        Point outside = place(outsideNode);
        // Each pass halves the stretch and keeps its ends on either side of the outline: the
        // function is below 0 at the inside end and not below 0 at the other. The divisor further
        // down is therefore above 0.
        for (int i = 0; i < quality; ++i) {
            const Point middle = (inside + outside) / 2;
            (valueAt(middle) < 0 ? inside : outside) = middle;
        }
        // The rest is taken as a straight line: values of -3 and 5 at the ends put the vertex 3/8
        // of the way along.
        const double depth = -valueAt(inside);
        return inside + (outside - inside) * (depth / (depth + valueAt(outside)));
    }

private:
    [[nodiscard]] double valueAt(Point point) const { return _function.iso(point.x, point.y); }
    [[nodiscard]] bool isInside(Point node) const { return !isInRing(node) && valueAt(place(node)) < 0; }

    [[nodiscard]] bool isInRing(Point node) const {
        return node.x == 0 || node.y == 0 || node.x == _lastNode.x || node.y == _lastNode.y;
    }

    /// The last cells are cut short where the bounds end.
    [[nodiscard]] Point place(Point node) const {
        return {std::min(_bounds.x + (node.x - 1) * _cellSize.x, _bounds.right()),
                std::min(_bounds.y + (node.y - 1) * _cellSize.y, _bounds.bottom())};
    }

    const IsoFunction& _function;
    Rectangle _bounds;
    Point _cellSize;
    Point _lastNode;
};

} // namespace

std::vector<Polygon> marchingSquares(const IsoFunction& function, const Rectangle& bounds, Point cellSize,
                                     int quality) {
    // Written as a negation so that NaN is refused as well.
    if (!(cellSize.x > 0 && cellSize.y > 0)) {
        throw Error("The cells of a tracing have no size");
    }
    if (bounds.isEmpty()) {
        return {};
    }

    Tracer tracer(function, bounds, cellSize);
    const PolylineSet loops = tracer.march();

    std::vector<Polygon> outlines;
    for (const cpPolyline* loop : std::span(loops->lines, loops->count)) {
        Polygon outline = toPolygon(*loop);
        // The march runs holes the other way round. This is tested before the vertices move, while
        // even the smallest loop, around a single node, still has an area of 0.5 in grid units.
        const bool isHole = signedArea(outline) < 0;
        if (!isHole) {
            for (Point& vertex : outline.vertices) {
                vertex = tracer.crossing(vertex, quality);
            }
            outlines.push_back(std::move(outline));
        }
    }
    return outlines;
}

} // namespace pm::physics
