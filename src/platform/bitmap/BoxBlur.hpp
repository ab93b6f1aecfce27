#pragma once

#include "platform/bitmap/Bitmap.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace pm {

/// Replaces each of a pixel's four channels by its mean over a box around the pixel, first along the rows and then
/// down the columns. Beyond the picture its edge pixels repeat. The cost does not depend on the size of the box, and
/// the working memory is kept from one picture to the next.
///
/// A box with an even side reaches one pixel further left, or up, than right, or down. Both passes round to the
/// nearest level: exactly when the side is a power of two, and otherwise to within one level.
class BoxBlur {
public:
    static constexpr int MIN_SIDE_PIXELS = 2;
    static constexpr int MAX_SIDE_PIXELS = 128;

    /// Throws `std::invalid_argument` for a side outside the limits.
    BoxBlur(int width, int height);

    void apply(Bitmap& bitmap);

private:
    /// Divides a sum by multiplying it, in 16 bits throughout, which processors do for many channels at once.
    class Mean {
    public:
        explicit Mean(int count);
        [[nodiscard]] std::uint8_t operator()(std::uint16_t sum) const;

    private:
        std::uint16_t _half;
        std::uint16_t _reciprocal;
    };

    void blurRows(Bitmap& bitmap);
    void blurRow(std::span<Argb> row);
    void blurColumns(Bitmap& bitmap);

    int _width;
    int _height;
    Mean _rowMean;
    Mean _columnMean;
    std::vector<std::uint16_t> _sums;      ///< Over the box, for every channel of one row.
    std::vector<std::uint16_t> _paddedRow; ///< The channels of one row, with its ends repeated.
    std::vector<std::uint8_t> _rowsAbove;  ///< A ring of the overwritten rows that are still inside the box.
};

} // namespace pm
