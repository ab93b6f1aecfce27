#include "platform/gpu/sdl/SdlGeometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace pm::gpu {
namespace {

/// The two triangles of a quad, by the numbers of its corners.
///
/// SDL's software renderer copies a rectangle that is split from its top left to its bottom right. That is faster and
/// more exact than its triangles, but ignores mirroring and turning, so only a plain quad is split that way.
std::array<int, 6> trianglesOf(const Quad& quad) {
    const auto& [first, second, third, last] = quad.corners;
    const bool isPlain = first.x < second.x && first.y < third.y && first.u < second.u && first.v < third.v &&
                         first.u == third.u && first.v == second.v && last.u == second.u && last.v == third.v;
    const bool risesFromFirstToLast = (last.x - first.x) * (last.y - first.y) < 0;
    return isPlain || risesFromFirstToLast ? std::array{0, 1, 3, 0, 3, 2} : std::array{0, 1, 2, 2, 1, 3};
}

/// Whether a quad stands square to the window and shows a rectangle of its page square to it, mirrored or not.
bool isSquare(const Quad& quad) {
    const auto& [first, second, third, last] = quad.corners;
    return first.y == second.y && third.y == last.y && first.x == third.x && second.x == last.x &&
           first.v == second.v && third.v == last.v && first.u == third.u && second.u == last.u;
}

/// One side of a square quad, or a part of it: from where to where it lies on the window, and what it shows of its
/// page at each end.
struct Side {
    float from = 0;
    float to = 0;
    float pageFrom = 0;
    float pageTo = 0;
};

/// How one side of a square quad meets its page and the window.
struct Axis {
    int pagePixels = 0;
    bool filters = true;
    int visibleFrom = 0; ///< The pixel boundaries between which pixels may be filled.
    int visibleTo = 0;
};

/// The pixel boundary that an edge at this coordinate meets: the pixels whose centres lie between two edges are those
/// between their boundaries. A centre on an edge goes with what lies to its right or below it, as on the graphics card.
double boundaryAt(double coordinate) {
    return std::ceil(coordinate - 0.5);
}

/// The boundary before a pixel of a page, in texture coordinates. SDL's software renderer takes a rectangle's texture
/// coordinates times the page's size in single precision to whole pixels by cutting off the fraction, so the coordinate
/// is the nearest one that does not fall short of the boundary there.
float pageBoundary(double pixel, int pagePixels) {
    auto coordinate = static_cast<float>(pixel / pagePixels);
    while (coordinate * static_cast<float>(pagePixels) < pixel) {
        coordinate = std::nextafter(coordinate, 2.0F);
    }
    return coordinate;
}

/// The number of the page's pixel under a coordinate.
double pixelNumberAt(float coordinate, int pagePixels) {
    return std::clamp(std::floor(static_cast<double>(coordinate) * pagePixels), 0.0, pagePixels - 1.0);
}

/// The page's pixel under a coordinate, from one boundary to the next.
std::pair<float, float> pixelOfPage(float coordinate, int pagePixels) {
    const double pixel = pixelNumberAt(coordinate, pagePixels);
    return {pageBoundary(pixel, pagePixels), pageBoundary(pixel + 1, pagePixels)};
}

/// A side whose texture coordinate does not change, which stretches one line of its page's pixels over it, as the same
/// line from one boundary to the next: where the renderer shows the pixel under each sample, that is the same picture.
/// SDL's software renderer reads such a side as a source of no pixels, and fills the place with the vertex colour or
/// draws its triangles out of place. A renderer that filters keeps the one coordinate, which it samples at every pixel.
Side spanningItsPixel(Side side, int pagePixels) {
    if (side.pageFrom == side.pageTo) {
        std::tie(side.pageFrom, side.pageTo) = pixelOfPage(side.pageFrom, pagePixels);
    }
    return side;
}

/// A side of a square quad cut at whole pixels, and to the pixels that can show: the same pixels of those, each showing
/// the same point of the page at its centre. SDL's software renderer rounds a rectangle's corner and its size each on
/// its own, so that quads that meet at a fraction of a pixel, like the bands of a picture that skips its clear parts,
/// would leave a line of pixels between them that neither fills. On whole pixels, every renderer fills the same pixels
/// with them.
///
/// An end moved out to its boundary may have to show a point beyond the page's edge, which SDL refuses. The line of
/// pixels inside that end then gets a part of its own, which shows the page's pixel under their centres.
///
/// Where the window cuts a side, a renderer that filters is given the point of the page at the cut. One that shows
/// whole pixels of the page can only copy whole pixels, so the pixels up to where the next pixel of the page begins
/// get a part of their own, which shows the page's pixel under them, and the rest begins on that page pixel's boundary.
class WholePixels {
public:
    WholePixels(Side side, const Axis& axis) : _isReversed(side.to < side.from), _side(side), _axis(axis) {
        if (_isReversed) {
            _side = {side.to, side.from, side.pageTo, side.pageFrom};
        }
        _first = boundaryAt(_side.from);
        _last = boundaryAt(_side.to);
        _start = std::max(_first, static_cast<double>(axis.visibleFrom));
        _end = std::min(_last, static_cast<double>(axis.visibleTo));
        if (_start < _end) {
            _toPage = (static_cast<double>(_side.pageTo) - _side.pageFrom) / (_side.to - _side.from);
        }
    }

    /// The parts follow the side's direction; there are none when no pixel centre that can show lies between its ends.
    std::span<const Side> parts(std::array<Side, 3>& parts) {
        if (_start >= _end) {
            return {};
        }
        std::size_t count = 0;
        const auto take = [&](const std::optional<Side>& part) {
            if (part) {
                parts.at(count++) = *part;
            }
        };
        take(takeStart());
        const std::optional<Side> endPart = takeEnd();
        if (_start < _end) {
            take(Side{static_cast<float>(_start), static_cast<float>(_end), _startPage, _endPage});
        }
        take(endPart);

        const std::span<Side> result(parts.data(), count);
        if (_isReversed) {
            std::ranges::reverse(result);
            for (Side& part : result) {
                part = {part.to, part.from, part.pageTo, part.pageFrom};
            }
        }
        return result;
    }

private:
    /// What lies before the rest at the start, if anything does, and where the rest begins.
    std::optional<Side> takeStart() {
        std::optional<Side> part;
        if (_start > _first && copiesWholePixels()) {
            const double pixel = pixelNumberAt(pageAt(_start + 0.5), _axis.pagePixels);
            const double next = _toPage > 0 ? pixel + 1 : pixel;
            const double reached = std::clamp(boundaryAt(positionOf(next)), _start, _end);
            if (reached > _start) {
                part = showing(_start, reached, _start + 0.5);
            }
            _start = reached;
            _startPage = pageBoundary(next, _axis.pagePixels);
            return part;
        }
        if (_start == _first && !isOnPage(pageAt(_start))) {
            part = showing(_start, _start + 1, _start + 0.5);
            ++_start;
        }
        _startPage = pageAt(_start);
        return part;
    }

    /// What lies after the rest at the end, if anything does, and where the rest ends.
    std::optional<Side> takeEnd() {
        std::optional<Side> part;
        if (_start >= _end) {
            return part;
        }
        if (_end < _last && copiesWholePixels()) {
            const double pixel = pixelNumberAt(pageAt(_end - 0.5), _axis.pagePixels);
            const double previous = _toPage > 0 ? pixel : pixel + 1;
            const double reached = std::clamp(boundaryAt(positionOf(previous)), _start, _end);
            if (reached < _end) {
                part = showing(reached, _end, _end - 0.5);
            }
            _end = reached;
            _endPage = pageBoundary(previous, _axis.pagePixels);
            return part;
        }
        if (_end == _last && !isOnPage(pageAt(_end))) {
            part = showing(_end - 1, _end, _end - 0.5);
            --_end;
        }
        _endPage = pageAt(_end);
        return part;
    }

    [[nodiscard]] bool copiesWholePixels() const { return !_axis.filters && _toPage != 0; }

    [[nodiscard]] float pageAt(double position) const {
        if (position == _side.from || position == _side.to) {
            return position == _side.from ? _side.pageFrom : _side.pageTo;
        }
        return static_cast<float>(_side.pageFrom + (position - _side.from) * _toPage);
    }

    /// Where on the window a boundary between two of the page's pixels lies.
    [[nodiscard]] double positionOf(double pagePixel) const {
        return _side.from + (pagePixel / _axis.pagePixels - _side.pageFrom) / _toPage;
    }

    static bool isOnPage(float coordinate) { return coordinate >= 0 && coordinate <= 1; }

    /// A part that shows the page's pixel under one position, from one of its boundaries to the next.
    [[nodiscard]] Side showing(double from, double to, double position) const {
        const auto [pageFrom, pageTo] = pixelOfPage(pageAt(position), _axis.pagePixels);
        return {static_cast<float>(from), static_cast<float>(to), pageFrom, pageTo};
    }

    bool _isReversed;
    Side _side; ///< From left to right, or from top to bottom.
    Axis _axis;
    double _first = 0; ///< The boundaries that the side's ends meet.
    double _last = 0;
    double _start = 0; ///< What is left to hand over.
    double _end = 0;
    double _toPage = 0; ///< Texture coordinates per pixel.
    float _startPage = 0;
    float _endPage = 0;
};

/// Whether a square part shows only wholly opaque pixels of its page. Sampling may fall on any pixel that the part's
/// texture coordinates reach into.
bool showsOnlyOpaquePixels(const SdlGeometry::Page& page, const Side& across, const Side& down) {
    if (page.seeThrough.empty()) {
        return false;
    }
    // Coordinates on a boundary between two pixels are a hair beyond it, to survive the renderer's rounding.
    constexpr double ON_BOUNDARY = 1e-3;
    const auto pixelsOf = [](const Side& side, int pagePixels) {
        const double least = std::min(side.pageFrom, side.pageTo);
        const double most = std::max(side.pageFrom, side.pageTo);
        return std::pair{std::clamp(static_cast<int>(std::floor(least * pagePixels + ON_BOUNDARY)), 0, pagePixels),
                         std::clamp(static_cast<int>(std::ceil(most * pagePixels - ON_BOUNDARY)), 0, pagePixels)};
    };
    const auto [left, right] = pixelsOf(across, page.width);
    const auto [top, bottom] = pixelsOf(down, page.height);
    if (left >= right || top >= bottom) {
        return false;
    }
    const auto before = [&](int x, int y) {
        return page.seeThrough[static_cast<std::size_t>(y) * (static_cast<std::size_t>(page.width) + 1) +
                               static_cast<std::size_t>(x)];
    };
    // Counts that wrap around still add up.
    return before(right, bottom) - before(left, bottom) - before(right, top) + before(left, top) == 0;
}

/// A corner of a triangle cut by the window, with what it shows, in the precision of the cutting.
struct Corner {
    double x = 0;
    double y = 0;
    double u = 0;
    double v = 0;
};

/// A triangle, or what is left of it after cuts along the four sides of a rectangle: three corners more at the most.
struct Polygon {
    std::array<Corner, 7> corners;
    std::size_t count = 0;
};

/// What lies on one side of a line across the window, where `along` is x or y.
Polygon cutAt(const Polygon& polygon, double Corner::*along, double line, bool keepsBelow) {
    const auto isKept = [&](const Corner& corner) {
        return keepsBelow ? corner.*along <= line : corner.*along >= line;
    };
    Polygon kept;
    for (std::size_t index = 0; index < polygon.count; ++index) {
        const Corner& from = polygon.corners[index];
        const Corner& to = polygon.corners[(index + 1) % polygon.count];
        if (isKept(from)) {
            kept.corners[kept.count++] = from;
        }
        if (isKept(from) != isKept(to)) {
            const double share = (line - from.*along) / (to.*along - from.*along);
            const auto between = [&](double Corner::*value) { return from.*value + (to.*value - from.*value) * share; };
            Corner crossing{between(&Corner::x), between(&Corner::y), between(&Corner::u), between(&Corner::v)};
            crossing.*along = line;
            kept.corners[kept.count++] = crossing;
        }
    }
    return kept;
}

} // namespace

void SdlGeometry::clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void SdlGeometry::add(const Quad& quad, SDL_Color colour, const Page& page, const SDL_Rect& visible) {
    if (!quad.isFinite()) {
        return; // It shows nothing, and SDL's software renderer may crash on it.
    }
    if (isSquare(quad)) {
        addSquare(quad, colour, page, visible);
    } else {
        addTurned(quad, colour, visible);
    }
}

void SdlGeometry::addSquare(const Quad& quad, SDL_Color colour, const Page& page, const SDL_Rect& visible) {
    const auto& [first, second, third, last] = quad.corners;
    const Axis horizontal{page.width, page.filters, visible.x, visible.x + visible.w};
    const Axis vertical{page.height, page.filters, visible.y, visible.y + visible.h};
    const auto forThisPage = [&](Side side, int pagePixels) {
        return page.filters ? side : spanningItsPixel(side, pagePixels);
    };
    std::array<Side, 3> columns;
    std::array<Side, 3> rows;
    const std::span<const Side> downs = WholePixels({first.y, third.y, first.v, third.v}, vertical).parts(rows);
    for (const Side& column : WholePixels({first.x, second.x, first.u, second.u}, horizontal).parts(columns)) {
        const Side across = forThisPage(column, page.width);
        for (const Side& row : downs) {
            const Side down = forThisPage(row, page.height);
            addWhole({{{{across.from, down.from, across.pageFrom, down.pageFrom},
                        {across.to, down.from, across.pageTo, down.pageFrom},
                        {across.from, down.to, across.pageFrom, down.pageTo},
                        {across.to, down.to, across.pageTo, down.pageTo}}},
                      quad.alpha},
                     colour, colour.a == SDL_ALPHA_OPAQUE && showsOnlyOpaquePixels(page, across, down));
        }
    }
}

void SdlGeometry::addTurned(const Quad& quad, SDL_Color colour, const SDL_Rect& visible) {
    const auto& corners = quad.corners;
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const bool isInside = left >= static_cast<float>(visible.x) && right <= static_cast<float>(visible.x + visible.w) &&
                          top >= static_cast<float>(visible.y) && bottom <= static_cast<float>(visible.y + visible.h);
    if (isInside) {
        addWhole(quad, colour, false);
        return;
    }
    // Each triangle is cut on its own, so that what is left keeps the triangle's own mapping onto the page.
    const std::array<int, 6> triangles = trianglesOf(quad);
    for (std::size_t triangle = 0; triangle < triangles.size(); triangle += 3) {
        Polygon polygon;
        for (std::size_t corner = triangle; corner < triangle + 3; ++corner) {
            const Vertex& vertex = corners.at(static_cast<std::size_t>(triangles.at(corner)));
            polygon.corners[polygon.count++] = {vertex.x, vertex.y, vertex.u, vertex.v};
        }
        polygon = cutAt(polygon, &Corner::x, visible.x, false);
        polygon = cutAt(polygon, &Corner::x, visible.x + visible.w, true);
        polygon = cutAt(polygon, &Corner::y, visible.y, false);
        polygon = cutAt(polygon, &Corner::y, visible.y + visible.h, true);
        const int base = static_cast<int>(_vertices.size());
        for (std::size_t index = 0; index < polygon.count; ++index) {
            const Corner& corner = polygon.corners[index];
            _vertices.push_back({{static_cast<float>(corner.x), static_cast<float>(corner.y)},
                                 colour,
                                 {static_cast<float>(corner.u), static_cast<float>(corner.v)}});
        }
        for (int index = 2; index < static_cast<int>(polygon.count); ++index) {
            _indices.insert(_indices.end(), {base, base + index - 1, base + index});
        }
        extendRuns(polygon.count < 3 ? 0 : 3 * (polygon.count - 2), false);
    }
}

void SdlGeometry::addWhole(const Quad& quad, SDL_Color colour, bool isOpaque) {
    const std::array<int, 6> triangles = trianglesOf(quad);
    for (const int corner : triangles) {
        _indices.push_back(static_cast<int>(_vertices.size()) + corner);
    }
    for (const Vertex& corner : quad.corners) {
        _vertices.push_back({{corner.x, corner.y}, colour, {corner.u, corner.v}});
    }
    extendRuns(triangles.size(), isOpaque);
}

void SdlGeometry::extendRuns(std::size_t indexCount, bool isOpaque) {
    if (indexCount == 0) {
        return;
    }
    if (_runs.empty() || _runs.back().isOpaque != isOpaque) {
        _runs.push_back({0, isOpaque});
    }
    _runs.back().indexCount += indexCount;
}

} // namespace pm::gpu
