#pragma once

#include "framework/flan/data/FlAnClip.hpp"
#include "platform/bitmap/Bitmap.hpp"

#include <optional>
#include <string>

namespace pm {

/// Makes sure, once, of everything that a player relies on in every frame: that each index lies in its table, that
/// every number is one that a picture could be placed by, and that walking the parts on show ends soon whichever
/// frames the timelines stand on.
class FlAnClipCheck {
public:
    // Each is far beyond anything that could be drawn sixty times a second.
    static constexpr int MAX_PATH_ID = 1 << 16;
    static constexpr int MAX_DEPTH = 64;
    static constexpr int MAX_LAYERS_ON_SHOW = 1 << 16;
    static constexpr int MAX_NESTED_TIMELINES = 1 << 18; ///< In all frames together, counted in each place they appear.

    /// Of a matrix's translation or a pivot, in design units or pixels, and of where a picture's first pixel lands
    /// through all the timelines around it: 128 of the largest pages side by side, and so far off that it could never
    /// be on show. The game's own pictures land at most 9,000 units from the origin: the sky, which reaches far past
    /// the view.
    static constexpr double MAX_POSITION = 128.0 * Bitmap::MAX_SIDE_PIXELS;

    /// Of a factor of a matrix, of the opacity, and of the scale of a picture through all the timelines around it:
    /// one pixel stretched this far would span eight of the largest pages. The sky, the most stretched of the game's
    /// own pictures, is a strip of 12 pixels drawn 1,800 times as wide.
    static constexpr double MAX_FACTOR = 8.0 * Bitmap::MAX_SIDE_PIXELS;

    /// The lowest and the highest image number that a clip shows.
    struct ImageNumbers {
        int lowest;
        int highest;
    };

    /// Fills in `maxNonRef` when it is unset. Throws a `FormatError` with the name when the clip cannot be played.
    static void prepare(FlAnClip& clip, const std::string& name);

    /// None for a clip that shows no image.
    [[nodiscard]] static std::optional<ImageNumbers> imageNumbers(const FlAnClip& clip);
};

} // namespace pm
