#include "platform/gpu/Page.hpp"

#include "platform/display/Pixel.hpp"
#include "platform/gpu/Layer.hpp"

#include <cmath>

namespace pm::gpu {
namespace {

std::size_t livePages = 0;

Bitmap withPremultipliedAlpha(Bitmap bitmap) {
    std::ranges::transform(bitmap.pixels(), bitmap.pixels().begin(),
                           [](Argb pixel) { return display::premultiplied(pixel); });
    return bitmap;
}

Argb average(const std::array<Argb, 4>& pixels) {
    Argb result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        std::size_t sum = pixels.size() / 2; // Rounds to the nearest.
        for (const Argb pixel : pixels) {
            sum += (pixel >> shift) & 0xFF;
        }
        result |= static_cast<Argb>(sum / pixels.size()) << shift;
    }
    return result;
}

Bitmap halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width() + 1) / 2, (bitmap.height() + 1) / 2);
    for (int y = 0; y < half.height(); ++y) {
        const auto upper = bitmap.row(2 * y);
        const auto lower = bitmap.row(std::min(2 * y + 1, bitmap.height() - 1));
        for (int x = 0; x < half.width(); ++x) {
            const int right = std::min(2 * x + 1, bitmap.width() - 1);
            half.row(y)[x] = average({upper[2 * x], upper[right], lower[2 * x], lower[right]});
        }
    }
    return half;
}

/// Columns of a picture to a band of `colouredBands`: narrow enough to follow a hill, wide enough to keep the quads
/// few.
constexpr int BAND_PIXELS = 20;

/// Bands of columns, each from a row above its highest coloured pixel to one below its lowest, in texture coordinates.
/// A band also covers the colour in the columns beside it, so that no pixel that filtering blends into it is left out.
std::vector<Rectangle> colouredBands(const Bitmap& bitmap) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    std::vector<int> top(width, height);
    std::vector<int> bottom(width, -1);
    for (int y = 0; y < height; ++y) {
        const auto row = bitmap.row(y);
        for (int x = 0; x < width; ++x) {
            if (isVisible(row[x])) {
                top[x] = std::min(top[x], y);
                bottom[x] = y;
            }
        }
    }

    std::vector<Rectangle> bands;
    for (int left = 0; left < width; left += BAND_PIXELS) {
        const int right = std::min(left + BAND_PIXELS, width);
        int highest = height;
        int lowest = -1;
        for (int x = std::max(left - 1, 0); x < std::min(right + 1, width); ++x) {
            highest = std::min(highest, top[x]);
            lowest = std::max(lowest, bottom[x]);
        }
        if (lowest >= highest) {
            const int upper = std::max(highest - 1, 0);
            const int lower = std::min(lowest + 2, height);
            bands.push_back({static_cast<double>(left) / width, static_cast<double>(upper) / height,
                             static_cast<double>(right - left) / width, static_cast<double>(lower - upper) / height});
        }
    }
    return bands;
}

/// Whether a quad stands upright and unmirrored on the window, and shows a rectangle of its page the same way, or a
/// line of it stretched.
bool isUpright(const Quad& quad) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = quad.corners;
    const bool isUprightOnWindow = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y &&
                                   topLeft.x == bottomLeft.x && topRight.x == bottomRight.x && topLeft.x < topRight.x &&
                                   topLeft.y < bottomLeft.y;
    const bool isUprightOnPage = topLeft.v == topRight.v && bottomLeft.v == bottomRight.v &&
                                 topLeft.u == bottomLeft.u && topRight.u == bottomRight.u && topLeft.u <= topRight.u &&
                                 topLeft.v <= bottomLeft.v;
    return isUprightOnWindow && isUprightOnPage;
}

/// One side of an upright quad, or the part of it that shows a span of its page: where it lies, and what it shows.
struct Side {
    double from = 0;
    double to = 0;
    double pageFrom = 0;
    double pageTo = 0;
};

/// The part of a side that shows a span of its page, if they meet. A side that stretches one line of its page is
/// shown whole where the span holds that line: the one under its coordinate, or the last at the page's far edge, as
/// the renderers show it. Spans lie on whole pixels of the page, so a line's centre is well inside or outside one.
std::optional<Side> partShowing(const Side& side, double spanFrom, double spanTo, int pagePixels) {
    if (side.pageFrom == side.pageTo) {
        const double line = std::clamp(std::floor(side.pageFrom * pagePixels), 0.0, pagePixels - 1.0);
        const double centre = (line + 0.5) / pagePixels;
        return centre >= spanFrom && centre < spanTo ? std::optional(side) : std::nullopt;
    }
    const double first = std::max(side.pageFrom, spanFrom);
    const double last = std::min(side.pageTo, spanTo);
    if (first >= last) {
        return std::nullopt;
    }
    const auto at = [&](double page) {
        return side.from + (page - side.pageFrom) / (side.pageTo - side.pageFrom) * (side.to - side.from);
    };
    return Side{at(first), at(last), first, last};
}

/// The part of an upright quad that shows an area of its page, if they meet. Parts that meet are cut at the same
/// coordinates, so that they meet exactly on the window; so are the parts of quads that show the same rows or columns.
std::optional<Quad> partShowing(const Quad& quad, const Rectangle& area, int pageWidth, int pageHeight) {
    const Vertex& topLeft = quad.corners[0];
    const Vertex& bottomRight = quad.corners[3];
    const std::optional<Side> across =
        partShowing({topLeft.x, bottomRight.x, topLeft.u, bottomRight.u}, area.left(), area.right(), pageWidth);
    const std::optional<Side> down =
        partShowing({topLeft.y, bottomRight.y, topLeft.v, bottomRight.v}, area.top(), area.bottom(), pageHeight);
    if (!across || !down) {
        return std::nullopt;
    }
    const auto corner = [](double x, double y, double u, double v) {
        return Vertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(u), static_cast<float>(v)};
    };
    return Quad{{corner(across->from, down->from, across->pageFrom, down->pageFrom),
                 corner(across->to, down->from, across->pageTo, down->pageFrom),
                 corner(across->from, down->to, across->pageFrom, down->pageTo),
                 corner(across->to, down->to, across->pageTo, down->pageTo)},
                quad.alpha};
}

/// The area of the parallelogram that a quad's first three corners span in two of their coordinates.
double areaOf(const Quad& quad, float Vertex::*x, float Vertex::*y) {
    const auto& [origin, across, down, opposite] = quad.corners;
    return std::abs((across.*x - origin.*x) * (down.*y - origin.*y) - (across.*y - origin.*y) * (down.*x - origin.*x));
}

} // namespace

Page::Page(Bitmap bitmap, bool mipMaps, Source source, bool skipsClearParts)
    : _width(bitmap.width()),
      _height(bitmap.height()),
      _areaPixels(static_cast<double>(bitmap.pixels().size())),
      _hasMipMaps(mipMaps),
      _isRestorable(Layer::handleLostContext),
      _pixels(withPremultipliedAlpha(std::move(bitmap))),
      _source(_isRestorable ? std::move(source) : nullptr) {
    if (skipsClearParts && !mipMaps) {
        _colouredBands = colouredBands(*_pixels);
    }
    if (Renderer* renderer = Renderer::current()) {
        upload(*renderer);
    }
    ++livePages;
}

Page::~Page() {
    dispose();
}

void Page::draw(Renderer& renderer, const Quad& quad) {
    if (_levels.empty()) {
        if (!_pixels && !_source) {
            return;
        }
        upload(renderer);
    }
    DeviceTexture& level = *_levels[levelFor(quad)];
    if (_colouredBands && isUpright(quad)) {
        drawColouredBands(renderer, level, quad);
    } else {
        renderer.add(level, quad);
    }
}

void Page::dispose() {
    if (!std::exchange(_isDisposed, true)) {
        _levels.clear();
        _pixels.reset();
        _source = nullptr;
        --livePages;
    }
}

std::size_t Page::liveCount() {
    return livePages;
}

void Page::upload(Renderer& renderer) {
    if (!_pixels) {
        _pixels = withPremultipliedAlpha(_source());
    }
    _contextLost = renderer.contextLost.add([this] { _levels.clear(); });
    uploadLevel(renderer, *_pixels);
    if (_hasMipMaps) {
        for (Bitmap level = halved(*_pixels); level.pixels().size() > 1; level = halved(level)) {
            uploadLevel(renderer, level);
        }
    }
    if (_source || !_isRestorable) {
        _pixels.reset();
    }
}

void Page::uploadLevel(const Renderer& renderer, const Bitmap& pixels) {
    _levels.push_back(renderer.createTexture(pixels.width(), pixels.height()));
    _levels.back()->upload(pixels.pixels());
}

void Page::drawColouredBands(Renderer& renderer, DeviceTexture& level, const Quad& quad) const {
    for (const Rectangle& band : *_colouredBands) {
        if (const std::optional<Quad> part = partShowing(quad, band, _width, _height)) {
            renderer.add(level, *part);
        }
    }
}

std::size_t Page::levelFor(const Quad& quad) const {
    if (_levels.size() == 1) {
        return 0;
    }
    const double drawnArea = areaOf(quad, &Vertex::x, &Vertex::y);
    double levelArea = areaOf(quad, &Vertex::u, &Vertex::v) * _areaPixels;
    std::size_t level = 0;

    // Each level has a quarter of the pixels of the one before, so twice the drawn area is half-way to the next.
    for (; level + 1 < _levels.size() && levelArea > 2 * drawnArea; ++level) {
        levelArea /= 4;
    }
    return level;
}

} // namespace pm::gpu
