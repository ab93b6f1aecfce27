/*
 * Packs a group's pictures into a square, then paints them there. Packing stores trim, border and
 * rotation in the pictures and answers only the places; the constructor pairs these with the
 * pictures again by walking the library with the same filter. So the library's order and the group
 * must stay the same between the two steps. The page refers to the pictures, so the library must
 * outlive it.
 */
#include "framework/flan/export/AtlasPage.hpp"

#include "framework/flan/export/FlAnExporter.hpp"
#include "framework/utils/MaxRectsBinPack.hpp"
#include "platform/display/Pixel.hpp"

#include <cmath>
#include <stdexcept>

namespace pm {
namespace {

bool isInGroup(const FlAnImage& picture, int groupID) {
    return groupID == FlAnExporter::ALL_GROUPS ||
           std::ranges::find(picture.groupIDs, groupID) != picture.groupIDs.end();
}

Rectangle trimRectOf(const Bitmap& bitmap, int border) {
    // Each side gets half the border: a visible area from x 10 to 30 with border 3 becomes 8.5 to
    // 31.5, 23 pixels wide.
    const Rectangle trim = bitmap.visibleBounds().inflated(border / 2.0, border / 2.0);
    // A blank picture without a border still needs a place, or the pictures after it would be numbered wrongly.
    return trim.isEmpty() ? Rectangle{0, 0, 1, 1} : trim;
}

/// Turns the area a quarter turn clockwise: its top edge becomes the right edge of the place.
void drawTurned(Bitmap& page, const Bitmap& bitmap, const Rectangle& area, const Rectangle& place) {
    // An area of 30 x 20 placed at (100, 50) covers columns 100 to 119 and rows 50 to 79; its top
    // left pixel lands at (119, 50), its bottom right one at (100, 79).
    const int lastColumn = static_cast<int>(place.right()) - 1;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const Argb colour = bitmap.pixel(static_cast<int>(area.x) + x, static_cast<int>(area.y) + y);
            const int column = lastColumn - y;
            const int row = static_cast<int>(place.y) + x;
            page.setPixel(column, row, display::blended(colour, page.pixel(column, row)));
        }
    }
}

} // namespace

std::vector<Rectangle> AtlasPage::pack(std::span<FlAnImage> library, int sidePixels, int border, bool allowRotation,
                                       int groupID) {
    MaxRectsBinPack packer(sidePixels, sidePixels, allowRotation);
    for (FlAnImage& picture : library) {
        if (!isInGroup(picture, groupID)) {
            continue;
        }
        const Rectangle trim = trimRectOf(picture.image.value(), border);
        const Rectangle place = packer.insert(static_cast<int>(trim.width), static_cast<int>(trim.height),
                                              MaxRectsBinPack::BestShortSideFit);
        // An empty place is the packer's answer when there is no room. The pictures before this
        // one have already been updated by then.
        if (place.height == 0) {
            throw std::runtime_error("The picture " + picture.fullName() + " (" + picture.prefixedName +
                                     ") does not fit on its page of " + std::to_string(sidePixels) + " pixels");
        }
        picture.trimRect = trim;
        picture.border = border;
        // A square passes this test either way round, and is drawn upright.
        picture.rotated = place.width != trim.width;
    }
    return std::move(packer.usedRectangles);
}

AtlasPage::AtlasPage(std::span<const FlAnImage> library, std::span<const Rectangle> places, int sidePixels, int groupID)
    : _sidePixels(sidePixels) {
    for (std::size_t index = 0; index < library.size(); ++index) {
        const FlAnImage& picture = library[index];
        if (!isInGroup(picture, groupID)) {
            continue;
        }
        if (_entries.size() == places.size() || !picture.trimRect) {
            throw std::invalid_argument("The picture " + picture.fullName() + " has not been packed");
        }
        // Places are counted per accepted picture: if only pictures 1 and 3 are in the group,
        // picture 3 takes place 1.
        _entries.push_back({picture, index, *picture.trimRect, places[_entries.size()]});
    }
}

Bitmap AtlasPage::draw(Argb background) const {
    Bitmap page(_sidePixels, _sidePixels, background);
    for (const Entry& entry : _entries) {
        // Of an odd border, the larger half goes to the left and to the top.
        const Rectangle area{std::floor(entry.trim.x), std::floor(entry.trim.y), entry.trim.width, entry.trim.height};
        if (entry.picture.rotated) {
            drawTurned(page, entry.picture.image.value(), area, entry.place);
        } else {
            page.copyPixels(entry.picture.image.value(), area, {entry.place.x, entry.place.y});
        }
    }
    return page;
}

} // namespace pm
