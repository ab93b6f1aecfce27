/*
 * Keeps one library picture for each distinct drawing and redraws it when it is shown larger than
 * before. For each object shown, collect first finds the picture by content revision and style,
 * then by comparing the drawing itself, and then raises the picture's largest scale. Layers store
 * the library ID, which a redraw does not change. Once the whole clip is collected,
 * scaleFrameLayer fits each image layer to the final size of its picture. The library and the
 * options are held by reference and must outlive the collector.
 */
#include "framework/flan/export/PictureCollector.hpp"

#include <cmath>
#include <numeric>

namespace pm {
namespace {

/// Blind to where the pixels lie, so it only finds candidates.
std::uint64_t getImageHash(const Bitmap& bitmap) {
    // The start value sets the type of the sum; a plain 0 would add up in int.
    return std::accumulate(bitmap.pixels().begin(), bitmap.pixels().end(), std::uint64_t{0});
}

/// A picture that has only been shown with no width or no height keeps its first drawing.
Point drawingScale(const FlAnImage& image) {
    return image.maxScaleX > 0 && image.maxScaleY > 0 ? Point{image.maxScaleX, image.maxScaleY} : Point{1, 1};
}

void store(FlAnImage& image, Drawing drawing) {
    image.bounds = drawing.bounds;
    image.image = std::move(drawing.bitmap);
}

} // namespace

PictureCollector::PictureCollector(FlAnExporter::ImageLibrary& library, const FlAnExportOptions& options)
    : _library(library), _options(options) {}

int PictureCollector::collect(const display::DisplayObject& object, const std::string& path, const Matrix& transform,
                              int group) {
    // The first drawing uses the bare export scale, whatever the transform, so that the same
    // content shown at different sizes still compares equal.
    Drawing::Style style{.quality = _options.getQuality(path),
                         .scale = {_options.scale, _options.scale},
                         .edge = _options.pngEdge,
                         .trim = _options.getTrim(path),
                         .colours = Drawing::coloursOf(object, _options.getAllowAlpha(path))};
    Picture& picture = findOrDraw(object, path, style);
    // Taken only after findOrDraw, which may append to the library and so move its elements.
    FlAnImage& image = _library[picture.libraryID];
    if (std::ranges::find(image.groupIDs, group) == image.groupIDs.end()) {
        image.groupIDs.push_back(group);
    }

    raiseMaxScale(image, path, transform);
    const bool isRedrawForced = !image.angleOptimised && _options.getOptimiseRotation(path);
    // With an export scale of 0.5 and no cap reached, an object shown at 2 is first drawn at 0.5,
    // then redrawn at 2 * 0.5 = 1. Showing it later at 1.5 leaves the maximum at 2 and draws
    // nothing. The rotation option forces at most one redraw per picture, as angleOptimised stays
    // set.
    if (isRedrawForced || drawingScale(image) != picture.drawnScale) {
        image.angleOptimised = image.angleOptimised || isRedrawForced;
        picture.drawnScale = drawingScale(image);
        style.scale = picture.drawnScale * _options.scale;
        store(image, Drawing::of(object, style));
    }
    return picture.libraryID;
}

void PictureCollector::scaleFrameLayer(FlAnLayer& layer) const {
    if (layer.type != FlAnLayer::IMAGE) {
        return;
    }
    const FlAnImage& image = _library[layer.libraryID];
    // With an edge of 2, bounds.x of -10, a drawn scale of 2, and quality and export scale 1, the
    // pivot is 2 + 10 * 2 = 22, and a matrix.a of 2 becomes 1. The export scale is not divided
    // out, so the picture keeps it, in step with the tx and ty that makeLayer scales. A second run
    // on the same layer would divide again.
    const Point enlargement = drawingScale(image) * image.quality;
    layer.pivotX = _options.pngEdge - image.bounds.x * enlargement.x * _options.scale;
    layer.pivotY = _options.pngEdge - image.bounds.y * enlargement.y * _options.scale;
    layer.matrix.a /= enlargement.x;
    layer.matrix.b /= enlargement.x;
    layer.matrix.c /= enlargement.y;
    layer.matrix.d /= enlargement.y;
}

PictureCollector::Picture& PictureCollector::findOrDraw(const display::DisplayObject& object, const std::string& path,
                                                        const Drawing::Style& style) {
    for (auto [meeting, end] = _meetingsByRevision.equal_range(object.revision()); meeting != end; ++meeting) {
        if (meeting->second.style == style) {
            return *meeting->second.picture;
        }
    }
    Picture& picture = findOrAdd(Drawing::of(object, style), path, style.quality);
    if (!FlAnExporter::noDrawMode) { // A placeholder has another colour every time.
        // The pointer stays valid because a multimap does not move its elements when others are
        // added.
        _meetingsByRevision.emplace(object.revision(), Meeting{style, &picture});
    }
    return picture;
}

PictureCollector::Picture& PictureCollector::findOrAdd(Drawing drawing, const std::string& path, double quality) {
    // Different drawings may share a hash, for example the same pixels in another order, so the
    // full comparison decides and the map allows several pictures under one key.
    const std::uint64_t hash = getImageHash(drawing.bitmap);
    for (auto [candidate, end] = _picturesByHash.equal_range(hash); candidate != end; ++candidate) {
        if (candidate->second.firstDrawing == drawing) {
            return candidate->second;
        }
    }
    FlAnImage& image = _library.emplace_back();
    image.libraryID = static_cast<int>(_library.size()) - 1;
    image.setFullName(path);
    image.rawWidth = drawing.bitmap.width();
    image.rawHeight = drawing.bitmap.height();
    image.quality = quality;
    // This passes a copy, because the drawing itself is moved into the Picture on the next line.
    store(image, drawing);
    return _picturesByHash.emplace(hash, Picture{std::move(drawing), image.libraryID})->second;
}

void PictureCollector::raiseMaxScale(FlAnImage& image, const std::string& path, const Matrix& transform) const {
    if (!_options.getOptimiseScale(path)) {
        image.maxScaleX = 1;
        image.maxScaleY = 1;
        return;
    }
    // The length of (a, b) is the stretch along x whatever the rotation: a quarter turn at double
    // size has a = 0 and b = 2 and still gives 2.
    image.maxScaleX = std::max(image.maxScaleX, std::hypot(transform.a, transform.b));
    image.maxScaleY = std::max(image.maxScaleY, std::hypot(transform.c, transform.d));
    if (const auto maxSize = _options.getMaxSize(path)) {
        capMaxScale(image, *maxSize);
    }
    capMaxScale(image, {static_cast<double>(FlAnExporter::maxWidth), static_cast<double>(FlAnExporter::maxHeight)});
}

void PictureCollector::capMaxScale(FlAnImage& image, Point maxPixels) const {
    const auto cap = [this](double& scale, int rawPixels, double limit) {
        // Edges do not grow with the scale, so they are left out. A raw width of 104 with an edge
        // of 2 has 100 content pixels; at scale 3 and a limit of 200, the scale drops to 2. The
        // axes are capped separately, which scaleFrameLayer allows for by dividing each on its
        // own.
        const int contentPixels = rawPixels - 2 * _options.pngEdge;
        if (scale * contentPixels > limit) {
            scale = limit / contentPixels;
        }
    };
    cap(image.maxScaleX, image.rawWidth, maxPixels.x);
    cap(image.maxScaleY, image.rawHeight, maxPixels.y);
}

} // namespace pm
