#pragma once

#include "framework/flan/data/FlAnImage.hpp"

#include <span>

namespace pm {

/// The pictures of one separator group, or of all, with their places on a square page.
class AtlasPage {
public:
    struct Entry {
        const FlAnImage& picture;
        std::size_t libraryIndex;
        Rectangle trim;  ///< In the picture's bitmap.
        Rectangle place; ///< On the page.
    };

    /// Trims the group's pictures and answers their places. Throws `std::runtime_error` when one does not fit.
    [[nodiscard]] static std::vector<Rectangle> pack(std::span<FlAnImage> library, int sidePixels, int border,
                                                     bool allowRotation, int groupID);

    /// Borrows a packed library. Throws `std::invalid_argument` when the group has more pictures than there are places.
    AtlasPage(std::span<const FlAnImage> library, std::span<const Rectangle> places, int sidePixels, int groupID);

    [[nodiscard]] int sidePixels() const { return _sidePixels; }
    [[nodiscard]] std::span<const Entry> entries() const { return _entries; }

    [[nodiscard]] Bitmap draw(Argb background) const;

private:
    int _sidePixels;
    std::vector<Entry> _entries;
};

} // namespace pm
