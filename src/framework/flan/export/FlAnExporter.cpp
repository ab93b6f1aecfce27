/*
 * Offers the steps of an export as static calls and hands the work on: walking a clip tree to
 * TimelineWalker, drawing to Drawing, placing to AtlasPage and describing a page to
 * AtlasDescription. The picture library links the steps: an export appends to it, prefixImageRange
 * names its entries and packImages finds places for them. No result is kept between calls, so the
 * rectangles of a packing have to come back with the same library, page size and group when the
 * page is drawn or described.
 */
#include "framework/flan/export/FlAnExporter.hpp"

#include "framework/flan/export/AtlasDescription.hpp"
#include "framework/flan/export/AtlasPage.hpp"
#include "framework/flan/export/Drawing.hpp"
#include "framework/flan/export/TimelineWalker.hpp"
#include "framework/utils/DisplayUtils.hpp"

#include <algorithm>

namespace pm {

FlAnClipPtr FlAnExporter::exportTimelineClip(const display::TimelineClipPtr& clip, ImageLibrary& library,
                                             const FlAnExportOptions& options, bool checkProcessedTimelines,
                                             int groupID) {
    if (!clip) {
        return nullptr;
    }
    if (stage) {
        stage->addChild(clip);
    }
    // A walker serves for one export, since exportClip moves the finished clip out of it.
    return std::make_shared<FlAnClip>(
        TimelineWalker(library, options, checkProcessedTimelines, groupID).exportClip(*clip));
}

std::optional<FlAnLayer> FlAnExporter::exportImage(const display::DisplayObjectPtr& object, ImageLibrary& library,
                                                   const FlAnExportOptions& options) {
    return object ? TimelineWalker(library, options, false, ALL_GROUPS).getImage(*object, "", {}) : std::nullopt;
}

// A frame counts its own matches plus the best count of each child clip, found by recursion. One
// separator beside a child clip whose richest frame has two gives 1 + 2 = 3. A separator has to
// equal the whole path, such as "body.arm".
int FlAnExporter::findSeperatedLayers(display::TimelineClip& clip, const std::vector<std::string>& separators,
                                      const std::string& currentPath) {
    int most = 0;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        int count = 0;
        for (const auto& child : DisplayUtils::getChildren(clip)) {
            if (auto* childClip = dynamic_cast<display::TimelineClip*>(child.get())) {
                const std::string path = TimelineWalker::childPath(currentPath, child->name());
                count += std::ranges::find(separators, path) != separators.end() ? 1 : 0;
                count += findSeperatedLayers(*childClip, separators, path);
            }
        }
        most = std::max(most, count);
    }
    return most;
}

int FlAnExporter::getMaxPathID(const FlAnClip& clip) {
    return largestPathID(clip);
}

Bitmap FlAnExporter::drawGraphic(const display::DisplayObject& object, Rectangle* bounds, double quality, double scaleX,
                                 double scaleY, int pngEdge, bool trim, bool drawFullAlpha) {
    const Drawing::Style style{quality, {scaleX, scaleY}, pngEdge, trim, Drawing::coloursOf(object, drawFullAlpha)};
    Drawing drawing = Drawing::of(object, style, bounds ? *bounds : Rectangle{});
    if (bounds) {
        *bounds = drawing.bounds;
    }
    // Returning a member of a local does not move it by itself; without std::move the bitmap would
    // be copied.
    return std::move(drawing.bitmap);
}

std::vector<Bitmap> FlAnExporter::drawTimelineClip(display::TimelineClip& clip, std::optional<Rectangle> bounds,
                                                   double quality, double scaleX, double scaleY, int pngEdge, bool trim,
                                                   bool drawFullAlpha) {
    // The shared area must be known before the first drawing, hence a separate pass over the
    // frames.
    if (!bounds) {
        bounds.emplace();
        for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
            clip.gotoAndStop(frame);
            bounds = bounds->united(clip.bounds());
        }
    }
    std::vector<Bitmap> bitmaps;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        // drawGraphic writes the covered area back through the pointer. A fresh copy keeps one
        // frame's result, such as a trimmed area, from becoming the next frame's input.
        Rectangle area = *bounds;
        bitmaps.push_back(drawGraphic(clip, &area, quality, scaleX, scaleY, pngEdge, trim, drawFullAlpha));
    }
    return bitmaps;
}

void FlAnExporter::prefixImageRange(ImageLibrary& library, const std::string& prefix, int fromIndex, int toIndex) {
    const int length = static_cast<int>(library.size());
    const int end = toIndex == -1 ? length : std::min(toIndex, length);
    // Numbers count from fromIndex: the prefix "ball" with the range 3 to 5 names pictures 3 and 4
    // "ball0" and "ball1". Both ends are held inside the library, and an empty range names
    // nothing.
    for (int index = std::max(fromIndex, 0); index < end; ++index) {
        library[index].prefixedName = prefix + std::to_string(index - fromIndex);
    }
}

std::vector<Rectangle> FlAnExporter::packImages(ImageLibrary& library, int textureSize, int border, bool allowRotation,
                                                int groupID) {
    return AtlasPage::pack(library, textureSize, border, allowRotation, groupID);
}

Bitmap FlAnExporter::getPackedTexture(const ImageLibrary& library, std::span<const Rectangle> rectangles,
                                      int textureSize, int groupID) {
    return AtlasPage(library, rectangles, textureSize, groupID).draw(blankColor);
}

Bytes FlAnExporter::getPackedDataGpu(const ImageLibrary& library, std::span<const Rectangle> rectangles,
                                     const std::string& name, int textureSize, int groupID) {
    return AtlasDescription::xml(AtlasPage(library, rectangles, textureSize, groupID), name);
}

Bytes FlAnExporter::getPackedDataUnity(const ImageLibrary& library, std::span<const Rectangle> rectangles,
                                       const std::string& name, const std::string& spriteName, int textureSize,
                                       int groupID) {
    return AtlasDescription::spriteSheet(AtlasPage(library, rectangles, textureSize, groupID), name, spriteName);
}

} // namespace pm
