#include "platform/display/cairo/Canvas.hpp"

#include <cmath>

namespace pm::display {
namespace {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

/// A cached layer is drawn whole, since it may move into view. Content larger than this is not cached.
constexpr double MAX_CACHED_SIDE_PIXELS = 4096;

/// Borrows the layer's pixels.
Surface surfaceOver(const Layer& layer) {
    // Cairo has no read-only surfaces, but never writes to one that is only a source.
    auto* pixels = const_cast<Premultiplied*>(layer.pixels.data()); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                       layer.width, layer.height,
                                                       layer.width * static_cast<int>(sizeof(Premultiplied))));
}

/// A matrix that flattens the plane shows nothing, and would leave a Cairo context in error for good.
bool isDrawable(const Matrix& m) {
    return std::isnormal(m.a * m.d - m.b * m.c) && std::isfinite(m.tx + m.ty);
}

bool differOnlyInTranslation(const Matrix& m, const Matrix& other) {
    return m.a == other.a && m.b == other.b && m.c == other.c && m.d == other.d;
}

/// Where an object drawn through `transform` can touch pixels, with a margin for smoothed edges.
Rectangle areaOf(const DisplayObject& object, const Matrix& transform) {
    const Rectangle bounds = object.paintedBounds();
    return bounds.isEmpty() ? Rectangle{} : transform.boundsOf(bounds).inflated(1, 1);
}

bool isCacheable(const DisplayObject& object, const Matrix& transform) {
    if (!object.cacheAsBitmap()) {
        return false;
    }
    const Rectangle area = areaOf(object, transform);
    return std::max(area.width, area.height) <= MAX_CACHED_SIDE_PIXELS;
}

} // namespace

Canvas::Canvas(Layer& target, const Matrix& transform) : _context(cairo_create(surfaceOver(target).get())) {
    setTransform(transform.then(Matrix::translation(-target.x, -target.y)));
}

void Canvas::setColour(Argb colour) {
    constexpr double FULL = Pixel::FULL;
    const Pixel pixel = Pixel::of(colour);
    cairo_set_source_rgba(context(), pixel.red / FULL, pixel.green / FULL, pixel.blue / FULL, pixel.alpha / FULL);
}

void Canvas::draw(const DisplayObject& object) {
    const Matrix toPixels = object.matrix().then(transform());
    if (!object.visible() || !isDrawable(toPixels)) {
        return;
    }
    cairo_save(context());
    if (object.filters().empty() && object.colorTransform() == ColorTransform{} && !object.cacheAsBitmap()) {
        setTransform(toPixels);
        object.paint(*this);
    } else {
        drawAsLayer(object, toPixels);
    }
    cairo_new_path(context());
    cairo_restore(context());
}

void Canvas::draw(const Layer& layer, double alpha) {
    if (layer.isEmpty()) {
        return;
    }
    cairo_save(context());
    cairo_set_source_surface(context(), surfaceOver(layer).get(), layer.x, layer.y);

    // Padded and clipped, an enlarged layer keeps its sharp edges instead of fading out over half a pixel of its own.
    cairo_pattern_set_extend(cairo_get_source(context()), CAIRO_EXTEND_PAD);
    cairo_rectangle(context(), layer.x, layer.y, layer.width, layer.height);
    cairo_clip(context());
    cairo_paint_with_alpha(context(), alpha);
    cairo_restore(context());
}

Layer Canvas::render(const DisplayObject& object, const Matrix& transform, const Rectangle& visibleArea) {
    if (!isDrawable(transform)) {
        return {};
    }
    // Content just out of view still blurs into it.
    const Point reach = reachOf(object.filters());
    const Rectangle margin = transform.boundsOf({0, 0, reach.x, reach.y});
    Layer layer = Layer::covering(areaOf(object, transform), visibleArea.inflated(margin.width, margin.height));
    if (layer.isEmpty()) {
        return layer;
    }
    Canvas canvas(layer, transform);
    object.paint(canvas);
    cairo_surface_flush(cairo_get_target(canvas.context()));
    for (const Filter& filter : object.filters()) {
        applyFilter(filter, transform, layer);
    }
    return layer;
}

void Canvas::drawAsLayer(const DisplayObject& object, const Matrix& transform) {
    if (isCacheable(object, transform)) {
        const LayerCache& cache = cacheOf(object, transform);
        setTransform(Matrix::translation(transform.tx, transform.ty)
                         .then(Matrix::translation(-cache.transform.tx, -cache.transform.ty)));
        drawTinted(cache.layer, object.colorTransform());
        return;
    }
    setTransform({});
    Point from;
    Point to;
    cairo_clip_extents(context(), &from.x, &from.y, &to.x, &to.y);
    drawTinted(render(object, transform, {from.x, from.y, to.x - from.x, to.y - from.y}), object.colorTransform());
}

void Canvas::drawTinted(const Layer& layer, const ColorTransform& colours) {
    const bool onlyFades = colours == ColorTransform{.alphaMultiplier = std::min(colours.alphaMultiplier, 1.0)};
    if (onlyFades) {
        draw(layer, colours.alphaMultiplier);
        return;
    }
    Layer tinted = layer;
    tinted.tint(colours);
    draw(tinted);
}

const LayerCache& Canvas::cacheOf(const DisplayObject& object, const Matrix& transform) {
    if (!object._cache || !differOnlyInTranslation(object._cache->transform, transform)) {
        // Drawn beside the origin, wherever the object is, but at its offset within a pixel so as to stay sharp there.
        Matrix nearOrigin = transform;
        nearOrigin.tx -= std::floor(transform.tx);
        nearOrigin.ty -= std::floor(transform.ty);
        object._cache = std::make_unique<LayerCache>(
            LayerCache{render(object, nearOrigin, areaOf(object, nearOrigin)), nearOrigin});
    }
    return *object._cache;
}

Matrix Canvas::transform() const {
    cairo_matrix_t m;
    cairo_get_matrix(context(), &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void Canvas::setTransform(const Matrix& transform) {
    const cairo_matrix_t m{transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
    cairo_set_matrix(context(), &m);
}

} // namespace pm::display
