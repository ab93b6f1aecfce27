#pragma once

#include "framework/flan/data/FlAnClip.hpp"
#include "framework/flan/data/FlAnImage.hpp"
#include "framework/flan/export/FlAnExportOptions.hpp"
#include "platform/core/ByteArray.hpp"
#include "platform/display/TimelineClip.hpp"

#include <span>

namespace pm {

/// The authoring side of FlAn. It turns a tree of the CPU display list into a clip and a library of pictures, and a
/// library into an atlas page. The order of use is: export, name, pack, draw the page, describe it.
class FlAnExporter {
public:
    using ImageLibrary = std::vector<FlAnImage>;

    /// As a group number: no selection by separator group.
    static constexpr int ALL_GROUPS = -1;

    static constexpr int DEFAULT_PAGE_PIXELS = 4096;

    /// The most pixels, edges excluded, that scaling may give a picture.
    static inline int maxWidth = 2044;
    static inline int maxHeight = 2044;

    /// The fill of every new bitmap.
    static inline Argb blankColor = 0;

    /// Makes every drawing a plain rectangle of a random colour.
    static inline bool noDrawMode = false;

    /// When set, a clip is put on top of it before it is exported, and stays there.
    static inline display::Container* stage = nullptr;

    // Exporting.

    /// Still parts become pictures, which are appended to the library; animated parts become timelines.
    /// The authored clips are left on the last frame that was visited. A null clip gives null.
    ///
    /// With `checkProcessedTimelines`, a child clip is walked only where it is first met, so its pictures have the
    /// scale and the tint of that place.
    static FlAnClipPtr exportTimelineClip(const display::TimelineClipPtr& clip, ImageLibrary& library,
                                          const FlAnExportOptions& options = FlAnExportOptions(),
                                          bool checkProcessedTimelines = true, int groupID = 0);

    /// Appends one object's picture and answers its layer, without a pivot. Nothing for a null or an empty object.
    static std::optional<FlAnLayer> exportImage(const display::DisplayObjectPtr& object, ImageLibrary& library,
                                                const FlAnExportOptions& options = FlAnExportOptions());

    /// The most separators that one frame of the clip meets, which is the number of groups above group 0.
    [[nodiscard]] static int findSeperatedLayers(display::TimelineClip& clip,
                                                 const std::vector<std::string>& separators,
                                                 const std::string& currentPath = "");

    /// The largest path ID of any layer in any frame, referencable or not.
    [[nodiscard]] static int getMaxPathID(const FlAnClip& clip);

    // Drawing.

    /// Draws an object, tinted by its ancestors too, but not placed by its matrix. `bounds` is the area to draw: null
    /// or empty for the object's own. It is updated to the area that the bitmap covers inside its edge. Throws
    /// `std::runtime_error` when no bitmap can have the size that results.
    [[nodiscard]] static Bitmap drawGraphic(const display::DisplayObject& object, Rectangle* bounds = nullptr,
                                            double quality = 1, double scaleX = 1, double scaleY = 1, int pngEdge = 0,
                                            bool trim = false, bool drawFullAlpha = false);

    /// Draws every frame within the same bounds: by default those of all the frames together.
    [[nodiscard]] static std::vector<Bitmap> drawTimelineClip(display::TimelineClip& clip,
                                                              std::optional<Rectangle> bounds = std::nullopt,
                                                              double quality = 1, double scaleX = 1, double scaleY = 1,
                                                              int pngEdge = 0, bool trim = false,
                                                              bool drawFullAlpha = false);

    // Packing. The page and its descriptions need the library, the rectangles, the size and the group of the packing.

    /// Names pictures by the prefix and their position from `fromIndex` on, short of `toIndex`; -1 is the end.
    static void prefixImageRange(ImageLibrary& library, const std::string& prefix, int fromIndex = 0, int toIndex = -1);

    /// Trims the group's pictures and answers their places on a square page, in library order, `border` pixels apart.
    /// Throws a `std::runtime_error` that names the first picture which does not fit.
    static std::vector<Rectangle> packImages(ImageLibrary& library, int textureSize = DEFAULT_PAGE_PIXELS,
                                             int border = 4, bool allowRotation = false, int groupID = ALL_GROUPS);

    [[nodiscard]] static Bitmap getPackedTexture(const ImageLibrary& library, std::span<const Rectangle> rectangles,
                                                 int textureSize = DEFAULT_PAGE_PIXELS, int groupID = ALL_GROUPS);

    /// The XML description that atlases are read from; `name` is the page's file name without its extension.
    /// A picture that is read back from it lies half the border right of and below its authored place.
    [[nodiscard]] static Bytes getPackedDataGpu(const ImageLibrary& library, std::span<const Rectangle> rectangles,
                                                const std::string& name, int textureSize = DEFAULT_PAGE_PIXELS,
                                                int groupID = ALL_GROUPS);

    /// A text sprite sheet for the Unity engine's TexturePacker importer.
    [[nodiscard]] static Bytes getPackedDataUnity(const ImageLibrary& library, std::span<const Rectangle> rectangles,
                                                  const std::string& name, const std::string& spriteName,
                                                  int textureSize = DEFAULT_PAGE_PIXELS, int groupID = ALL_GROUPS);
};

} // namespace pm
