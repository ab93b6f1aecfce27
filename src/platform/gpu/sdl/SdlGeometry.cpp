#include "platform/gpu/sdl/SdlGeometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace pm::gpu {
namespace {

/// The two triangles of a quad, by the numbers of its corners, where the renderer filters or the quad is turned.
///
/// A plain quad is split from its top left corner to its bottom right one, which SDL's software renderer would copy as
/// a rectangle. The split of the others stays as it always was, so that what filters draws them as it always did.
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
    int visibleFrom = 0; ///< The pixel boundaries between which pixels may be filled.
    int visibleTo = 0;
};

/// The pixel boundary that an edge at this coordinate meets: the pixels whose centres lie between two edges are those
/// between their boundaries. A centre on an edge goes with what lies to its right or below it, as on the graphics card.
double boundaryAt(double coordinate) {
    return std::ceil(coordinate - 0.5);
}

/// The texture coordinate of the boundary before a pixel of the page, as single precision comes nearest it: whose
/// product with the page's size in single precision is not below the pixel's number, or, where it is rounded up, not
/// above it.
float boundaryOfPixel(int pixel, int pagePixels, bool isRoundedUp = false) {
    const auto product = [&](float coordinate) { return coordinate * static_cast<float>(pagePixels); };
    auto coordinate = static_cast<float>(static_cast<double>(pixel) / pagePixels);
    while (isRoundedUp && product(coordinate) > static_cast<float>(pixel)) {
        coordinate = std::nextafter(coordinate, -1.0F);
    }
    while (!isRoundedUp && product(coordinate) < static_cast<float>(pixel)) {
        coordinate = std::nextafter(coordinate, 2.0F);
    }
    return coordinate;
}

/// A side of a square quad cut at whole pixels, and to the pixels that can show, where the renderer filters: the same
/// pixels of those, each showing the same point of the page at its centre. SDL's renderers round a rectangle's corner
/// and its size each on their own, so that quads that meet at a fraction of a pixel, like the bands of a picture that
/// skips its clear parts, would leave a line of pixels between them that neither fills. On whole pixels, every
/// renderer fills the same pixels with them.
///
/// An end moved out to its boundary may have to show a point beyond the page's edge, which SDL refuses. The line of
/// pixels inside that end then gets a part of its own, which shows the page's pixel under their centres. Where the
/// window cuts a side, the renderer is given the point of the page at the cut.
class FilteredPixels {
public:
    FilteredPixels(Side side, const Axis& axis) : _isReversed(side.to < side.from), _side(side), _axis(axis) {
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
            take(Side{static_cast<float>(_start), static_cast<float>(_end), pageAt(_start), pageAt(_end)});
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
        if (_start == _first && !isOnPage(pageAt(_start))) {
            return showing(_start++);
        }
        return std::nullopt;
    }

    /// What lies after the rest at the end, if anything does, and where the rest ends.
    std::optional<Side> takeEnd() {
        if (_start < _end && _end == _last && !isOnPage(pageAt(_end))) {
            return showing(--_end);
        }
        return std::nullopt;
    }

    [[nodiscard]] float pageAt(double position) const {
        if (position == _side.from || position == _side.to) {
            return position == _side.from ? _side.pageFrom : _side.pageTo;
        }
        return static_cast<float>(_side.pageFrom + (position - _side.from) * _toPage);
    }

    static bool isOnPage(float coordinate) { return coordinate >= 0 && coordinate <= 1; }

    /// A part of one pixel that shows the page's pixel under its centre, from one of its boundaries to the next.
    [[nodiscard]] Side showing(double pixel) const {
        const int pixels = _axis.pagePixels;
        const auto shown = static_cast<int>(
            std::clamp(std::floor(static_cast<double>(pageAt(pixel + 0.5)) * pixels), 0.0, pixels - 1.0));
        return {static_cast<float>(pixel), static_cast<float>(pixel + 1), boundaryOfPixel(shown, pixels),
                boundaryOfPixel(shown + 1, pixels)};
    }

    bool _isReversed;
    Side _side; ///< From left to right, or from top to bottom.
    Axis _axis;
    double _first = 0; ///< The boundaries that the side's ends meet.
    double _last = 0;
    double _start = 0; ///< What is left to hand over.
    double _end = 0;
    double _toPage = 0; ///< Texture coordinates per pixel.
};

/// A part of a side where the renderer copies whole pixels of the page: whole pixels of the window, from left to
/// right or from top to bottom, and the pixels of the page that are copied onto them, which run the other way where
/// the page is mirrored.
struct CopiedPart {
    int from = 0;
    int to = 0;
    int pageFrom = 0; ///< The first pixel of the page that is read, and the one after the last.
    int pageTo = 0;
    bool isMirrored = false;
};

/// A side of a square quad cut at whole pixels, and to the pixels that can show, where the renderer copies whole pixels
/// of the page: each pixel shows the page's pixel under its centre, or the one beside it, as far as one copy that
/// stretches pixels evenly can follow. So the pixels that show the page's pixel at an end of what can show are a part
/// of their own, unless that pixel of the page shows whole from the end of the side; the rest is copied from the page's
/// boundaries nearest where its ends lie.
///
/// No pixel shows one of the page that lies outside the quad's own rectangle of them. Texture coordinates are taken
/// from fractions of whole pixels in single precision, which may miss a boundary by a few units in the last place, so
/// one within `ON_BOUNDARY_PIXELS` of it means the boundary.
class CopiedPixels {
public:
    static constexpr double ON_BOUNDARY_PIXELS = 1.0 / 256;

    CopiedPixels(Side side, const Axis& axis) {
        if (side.to < side.from) {
            side = {side.to, side.from, side.pageTo, side.pageFrom};
        }
        const double pixels = axis.pagePixels;
        _from = side.from;
        _pageFrom = side.pageFrom * pixels;
        _isMirrored = side.pageTo < side.pageFrom;
        // In double precision until they are cut to what can show, as a quad may reach far beyond any whole number.
        const double first = boundaryAt(side.from);
        const double last = boundaryAt(side.to);
        const auto visible = [&](double boundary) {
            return static_cast<int>(
                std::clamp(boundary, static_cast<double>(axis.visibleFrom), static_cast<double>(axis.visibleTo)));
        };
        _start = visible(first);
        _end = visible(last);
        if (_start >= _end) {
            return;
        }
        _isStartCut = first < _start;
        _isEndCut = last > _end;
        _pageTo = side.pageTo * pixels;
        _perPixel = (_pageTo - _pageFrom) / (static_cast<double>(side.to) - side.from);
        const auto [least, most] = std::minmax(_pageFrom, _pageTo);
        const double lastPixel = axis.pagePixels - 1.0;
        _lowest = static_cast<int>(std::clamp(std::floor(least + ON_BOUNDARY_PIXELS), 0.0, lastPixel));
        _highest = static_cast<int>(
            std::clamp(std::ceil(most - ON_BOUNDARY_PIXELS) - 1, static_cast<double>(_lowest), lastPixel));
    }

    /// The parts follow the window from left to right or from top to bottom; there are none when no pixel centre that
    /// can show lies between the side's ends.
    std::span<const CopiedPart> parts(std::array<CopiedPart, 3>& parts) const {
        if (_start >= _end) {
            return {};
        }
        // The pixels of the window that show the page's pixel at each end of what can show, and those between.
        const int first = pixelAt(_start);
        const int last = pixelAt(_end - 1);
        const int next = _isMirrored ? first - 1 : first + 1;
        const int afterFirst = first == last ? _end : firstReaching(next, _start);
        const int atLast = first == last ? _end : firstReaching(last, afterFirst);
        std::array<int, 4> cuts{_start, afterFirst, atLast, _end};
        // Where the side's end lies on a boundary of the page, and nearly so where the window's pixels begin, the
        // first pixel of the page shows whole, so one copy can take it with the rest.
        if (!_isStartCut && isWhole(_start, _pageFrom)) {
            cuts[1] = _start;
        }
        if (!_isEndCut && isWhole(_end, _pageTo)) {
            cuts[2] = _end;
        }
        std::size_t count = 0;
        for (std::size_t index = 0; index + 1 < cuts.size(); ++index) {
            const int from = cuts.at(index);
            const int to = cuts.at(index + 1);
            if (from < to) {
                const bool showsOnePixel = (index == 0 && to == afterFirst) || (index == 2 && from == atLast);
                parts.at(count++) = showsOnePixel ? copying(from, to, pixelAt(from)) : copying(from, to);
            }
        }
        return {parts.data(), count};
    }

private:
    /// Whether an end of the side lies on a boundary between two pixels of the page, and the boundary between two of
    /// the window's pixels at that end within half a pixel of it on the page, so that a copy from there shows the
    /// page's pixel at that end whole.
    [[nodiscard]] bool isWhole(int boundary, double pageEnd) const {
        return std::abs(pageEnd - std::round(pageEnd)) <= ON_BOUNDARY_PIXELS &&
               std::abs(pageAtBoundary(boundary) - pageEnd) < 0.5;
    }

    /// Where on the page a boundary between two pixels of the window lies.
    [[nodiscard]] double pageAtBoundary(int boundary) const { return _pageFrom + (boundary - _from) * _perPixel; }

    /// The page's pixel under a window pixel's centre, within the quad's own.
    [[nodiscard]] int pixelAt(int pixel) const {
        const double page = _pageFrom + (pixel + 0.5 - _from) * _perPixel;
        return static_cast<int>(
            std::clamp(std::floor(page), static_cast<double>(_lowest), static_cast<double>(_highest)));
    }

    /// The first window pixel from `from` on that shows the page's pixel `shown` or one beyond it, or the end.
    [[nodiscard]] int firstReaching(int shown, int from) const {
        const auto reaches = [&](int pixel) { return _isMirrored ? pixelAt(pixel) <= shown : pixelAt(pixel) >= shown; };
        // Where the boundary before that pixel of the page lies, but for rounding.
        const double boundary = _from + ((_isMirrored ? shown + 1 : shown) - _pageFrom) / _perPixel;
        int pixel = from;
        if (std::isfinite(boundary)) {
            pixel = static_cast<int>(
                std::clamp(boundaryAt(boundary), static_cast<double>(from), static_cast<double>(_end)));
        }
        while (pixel > from && reaches(pixel - 1)) {
            --pixel;
        }
        while (pixel < _end && !reaches(pixel)) {
            ++pixel;
        }
        return pixel;
    }

    /// The part from one window pixel to another that shows one pixel of the page.
    [[nodiscard]] CopiedPart copying(int from, int to, int shown) const {
        return {from, to, shown, shown + 1, _isMirrored};
    }

    /// The part from one window pixel to another, and the pixels of the page between the boundaries nearest where its
    /// ends lie on the page: an even stretch of those shows at each pixel nearly the page's pixel under its centre.
    [[nodiscard]] CopiedPart copying(int from, int to) const {
        const auto boundaryNear = [&](int boundary) {
            return static_cast<int>(
                std::clamp(std::round(pageAtBoundary(boundary)), static_cast<double>(_lowest), _highest + 1.0));
        };
        const int start = boundaryNear(from);
        const int end = boundaryNear(to);
        const int first = std::min(std::min(start, end), _highest);
        return {from, to, first, std::max(std::max(start, end), first + 1), _isMirrored};
    }

    double _from = 0;     ///< In the window's pixels.
    double _pageFrom = 0; ///< In the page's pixels.
    double _pageTo = 0;
    double _perPixel = 0; ///< The page's pixels to one of the window's.
    bool _isMirrored = false;
    int _start = 0; ///< What can show.
    int _end = 0;
    bool _isStartCut = false; ///< By the edge of what can show.
    bool _isEndCut = false;
    int _lowest = 0; ///< The quad's own pixels of the page.
    int _highest = 0;
};

/// The texture coordinates of a copied part, from its first pixel of the window to its last.
///
/// SDL's software renderer copies a square part as a rectangle of the page's pixels, and drawing known pages through
/// it shows which. Along each side, it multiplies each texture coordinate by the page's size, in single precision, and
/// reads from the lesser product cut down to a whole number, or rounded up where the part is mirrored along that side,
/// to the pixel before the greater product cut down. So a part is handed over with coordinates that come out exactly
/// on the boundaries of the pixels that it shows: it never reads none, which SDL would fill with the vertex colour,
/// and never a pixel beside them.
std::pair<float, float> pageCoordinates(const CopiedPart& part, int pagePixels) {
    const float least = boundaryOfPixel(part.pageFrom, pagePixels, part.isMirrored);
    const float most = boundaryOfPixel(part.pageTo, pagePixels);
    return part.isMirrored ? std::pair{most, least} : std::pair{least, most};
}

/// Whether a copied part reads only wholly opaque pixels of its page.
bool readsOnlyOpaquePixels(const SdlGeometry::Page& page, const CopiedPart& across, const CopiedPart& down) {
    if (page.seeThrough.empty()) {
        return false;
    }
    const auto before = [&](int x, int y) {
        return page.seeThrough[static_cast<std::size_t>(y) * (static_cast<std::size_t>(page.width) + 1) +
                               static_cast<std::size_t>(x)];
    };
    // Counts that wrap around still add up.
    return before(across.pageTo, down.pageTo) - before(across.pageFrom, down.pageTo) -
               before(across.pageTo, down.pageFrom) + before(across.pageFrom, down.pageFrom) ==
           0;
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
        page.filters ? addFiltered(quad, colour, page, visible) : addCopied(quad, colour, page, visible);
    } else {
        addTurned(quad, colour, visible);
    }
}

void SdlGeometry::addFiltered(const Quad& quad, SDL_Color colour, const Page& page, const SDL_Rect& visible) {
    const auto& [first, second, third, last] = quad.corners;
    std::array<Side, 3> columns;
    std::array<Side, 3> rows;
    const std::span<const Side> downs =
        FilteredPixels({first.y, third.y, first.v, third.v}, {page.height, visible.y, visible.y + visible.h})
            .parts(rows);
    for (const Side& column :
         FilteredPixels({first.x, second.x, first.u, second.u}, {page.width, visible.x, visible.x + visible.w})
             .parts(columns)) {
        for (const Side& row : downs) {
            addWhole({{{{column.from, row.from, column.pageFrom, row.pageFrom},
                        {column.to, row.from, column.pageTo, row.pageFrom},
                        {column.from, row.to, column.pageFrom, row.pageTo},
                        {column.to, row.to, column.pageTo, row.pageTo}}},
                      quad.alpha},
                     colour, false);
        }
    }
}

void SdlGeometry::addCopied(const Quad& quad, SDL_Color colour, const Page& page, const SDL_Rect& visible) {
    const auto& [first, second, third, last] = quad.corners;
    std::array<CopiedPart, 3> columns;
    std::array<CopiedPart, 3> rows;
    const std::span<const CopiedPart> downs =
        CopiedPixels({first.y, third.y, first.v, third.v}, {page.height, visible.y, visible.y + visible.h}).parts(rows);
    for (const CopiedPart& column :
         CopiedPixels({first.x, second.x, first.u, second.u}, {page.width, visible.x, visible.x + visible.w})
             .parts(columns)) {
        const auto [left, right] = pageCoordinates(column, page.width);
        for (const CopiedPart& row : downs) {
            const auto [top, bottom] = pageCoordinates(row, page.height);
            const auto at = [](int pixel) { return static_cast<float>(pixel); };
            const int base = static_cast<int>(_vertices.size());
            _vertices.insert(_vertices.end(), {{{at(column.from), at(row.from)}, colour, {left, top}},
                                               {{at(column.to), at(row.from)}, colour, {right, top}},
                                               {{at(column.from), at(row.to)}, colour, {left, bottom}},
                                               {{at(column.to), at(row.to)}, colour, {right, bottom}}});
            // Split from the top left corner to the bottom right one, SDL copies the two triangles as one rectangle,
            // mirrored where the texture coordinates run the other way.
            _indices.insert(_indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
            extendRuns(6, colour.a == SDL_ALPHA_OPAQUE && readsOnlyOpaquePixels(page, column, row));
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
