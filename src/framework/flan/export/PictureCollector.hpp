#pragma once

#include "framework/flan/export/Drawing.hpp"
#include "framework/flan/export/FlAnExporter.hpp"

#include <map>

namespace pm {

/// Adds the pictures of one export to a library: one for each distinct drawing, at the largest scale it is shown at.
class PictureCollector {
public:
    PictureCollector(FlAnExporter::ImageLibrary& library, const FlAnExportOptions& options);

    /// Notes that an object is shown through `transform` in a separator group, and answers its picture's library ID.
    int collect(const display::DisplayObject& object, const std::string& path, const Matrix& transform, int group);

    /// Gives an image layer its pivot, and a matrix that undoes the scale of its picture. For when all are collected.
    void scaleFrameLayer(FlAnLayer& layer) const;

private:
    struct Picture {
        /// At the export scale. It is what later drawings are compared with, whatever the library holds by then.
        Drawing firstDrawing;
        int libraryID = 0;

        /// The scale, on top of the export scale, of the drawing that the library holds.
        Point drawnScale{1, 1};
    };

    struct Meeting {
        Drawing::Style style;
        Picture* picture = nullptr;
    };

    Picture& findOrDraw(const display::DisplayObject& object, const std::string& path, const Drawing::Style& style);
    Picture& findOrAdd(Drawing drawing, const std::string& path, double quality);
    void raiseMaxScale(FlAnImage& image, const std::string& path, const Matrix& transform) const;
    void capMaxScale(FlAnImage& image, Point maxPixels) const;

    FlAnExporter::ImageLibrary& _library;
    const FlAnExportOptions& _options;
    std::multimap<std::uint64_t, Picture> _picturesByHash;

    /// A rig shows the same limbs on every frame. Content that was met before in the same style is not drawn again.
    std::multimap<std::uint64_t, Meeting> _meetingsByRevision;
};

} // namespace pm
