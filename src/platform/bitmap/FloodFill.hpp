#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/bitmap/PixelRuns.hpp"

#include <vector>

namespace pm {

/// Recolours a region: the pixels of one colour that are joined through their edges.
/// It keeps its working memory from one fill to the next.
class FloodFill {
public:
    /// Fills the region that holds pixel (x, y). Does nothing outside the picture.
    void apply(Bitmap& bitmap, int x, int y, Argb colour);

private:
    /// A piece of a row that has been filled, and whose neighbours above and below are still to be looked at.
    struct Stretch {
        int y;
        int begin;
        int end;
    };

    /// Fills the whole run of which `part` is a part.
    void fillRun(Bitmap& bitmap, PixelRun part, int y, Argb colour);

    std::vector<Stretch> _pending;
};

} // namespace pm
