#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/core/StringMap.hpp"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace pm {

/// One picture of an exporter's image library. No animation file carries it.
class FlAnImage {
public:
    /// How many pictures have been named after each path, by every export of this process.
    static inline StringMap<int> fullNameCounts;

    /// The picture's index in its library, which image layers carry.
    int libraryID = 0;

    /// The size in pixels of the first drawing; a redraw does not change it.
    int rawWidth = 0;
    int rawHeight = 0;

    /// The current drawing.
    std::optional<Bitmap> image;

    // Set by packing.
    std::optional<Rectangle> trimRect;
    int border = 0;
    bool rotated = false;

    /// The name of the picture in its atlas.
    std::string prefixedName;

    /// The quality of the path at which the picture was first made.
    double quality = std::numeric_limits<double>::quiet_NaN();

    /// The area of the drawn object's own space that the current drawing covers, inside its transparent edge.
    Rectangle bounds;

    /// The scale of the drawing, on top of the export scale.
    double maxScaleX = 0;
    double maxScaleY = 0;

    /// Whether the rotation option has forced its redraw.
    bool angleOptimised = false;

    /// The separator groups in which the picture was met, each once, in the order met.
    std::vector<int> groupIDs;

    /// The path that the picture was named after, followed by a running count: "menu.title0001".
    [[nodiscard]] const std::string& fullName() const { return _fullName; }
    void setFullName(const std::string& path);

private:
    std::string _fullName;
};

} // namespace pm
