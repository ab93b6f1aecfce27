#include "platform/physics/ConvexDecomposition.hpp"

#include <algorithm>
#include <cmath>

namespace pm::physics {

namespace {

struct Edge {
    Point left;
    Point right;

    /// Exact at both ends, so that neighbouring pieces share their corners.
    [[nodiscard]] double yAt(double x) const { return std::lerp(left.y, right.y, (x - left.x) / (right.x - left.x)); }
};

/// The inside between an edge and the next one below it.
struct Trapezoid {
    const Edge* top;
    const Edge* bottom;
    double left;
    double right;

    [[nodiscard]] Polygon polygon() const {
        // The two edges may have crossed: simplifying can fold an outline over itself.
        const auto [leftTop, leftBottom] = std::minmax({top->yAt(left), bottom->yAt(left)});
        const auto [rightTop, rightBottom] = std::minmax({top->yAt(right), bottom->yAt(right)});
        return {{{left, leftTop}, {right, rightTop}, {right, rightBottom}, {left, leftBottom}}};
    }
};

std::vector<Edge> edgesOf(const Polygon& outline) {
    std::vector<Edge> edges;
    Point previous = outline.vertices.back();
    for (const Point vertex : outline.vertices) {
        edges.push_back(previous.x < vertex.x ? Edge{previous, vertex} : Edge{vertex, previous});
        previous = vertex;
    }
    return edges;
}

/// The x of every vertex, from left to right.
std::vector<double> cutsOf(const Polygon& outline) {
    std::vector<double> cuts(outline.vertices.size());
    std::ranges::transform(outline.vertices, cuts.begin(), &Point::x);
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

/// The edges that span a strip between two neighbouring cuts, from the top down.
std::vector<const Edge*> edgesAcross(const std::vector<Edge>& edges, double left, double right) {
    std::vector<const Edge*> across;
    for (const Edge& edge : edges) {
        if (edge.left.x <= left && edge.right.x >= right) {
            across.push_back(&edge);
        }
    }
    std::ranges::sort(across, {}, [&](const Edge* edge) { return edge->yAt(left) + edge->yAt(right); });
    return across;
}

/// Lengthens the trapezoid that the strip's one continues, if there is one.
void addOrExtend(std::vector<Trapezoid>& trapezoids, const Trapezoid& strip) {
    const auto continued = std::ranges::find_if(trapezoids, [&](const Trapezoid& other) {
        return other.top == strip.top && other.bottom == strip.bottom && other.right == strip.left;
    });
    if (continued == trapezoids.end()) {
        trapezoids.push_back(strip);
    } else {
        continued->right = strip.right;
    }
}

} // namespace

std::vector<Polygon> convexDecomposition(const Polygon& outline) {
    if (outline.isDegenerate()) {
        return {};
    }

    const std::vector<Edge> edges = edgesOf(outline);
    const std::vector<double> cuts = cutsOf(outline);
    std::vector<Trapezoid> trapezoids;
    for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
        const auto across = edgesAcross(edges, cuts[cut - 1], cuts[cut]);
        for (std::size_t i = 1; i < across.size(); i += 2) {
            addOrExtend(trapezoids, {across[i - 1], across[i], cuts[cut - 1], cuts[cut]});
        }
    }

    std::vector<Polygon> pieces(trapezoids.size());
    std::ranges::transform(trapezoids, pieces.begin(), &Trapezoid::polygon);
    std::erase_if(pieces, [](const Polygon& piece) { return piece.isDegenerate(); });
    return pieces;
}

} // namespace pm::physics
