/*
 * Blurs a picture in place with running sums: moving the box by one pixel adds the level that
 * enters and subtracts the one that leaves. `apply` sizes the buffers for the picture, then blurs
 * the rows, and then the columns of that result. `Mean` turns the sums back into levels in both
 * passes.
 */
#include "platform/bitmap/BoxBlur.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace pm {
namespace {

constexpr std::size_t CHANNELS = sizeof(Argb);

/// All channels are treated alike, so their order in memory does not matter.
std::span<std::uint8_t> channelsOf(std::span<Argb> pixels) {
    return {reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size_bytes()};
}

/// The four 16-bit channels of a pixel as one number, so that one addition serves them all.
/// No sum over a box exceeds 16 bits, so none carries into its neighbour.
using WidePixel = std::uint64_t;

WidePixel loadPixel(const std::uint16_t* channels, std::size_t x) {
    WidePixel pixel = 0;
    // `x` counts pixels, not channels. Copying the bytes avoids reading the 16-bit array through a
    // pointer to another type.
    std::memcpy(&pixel, channels + x * CHANNELS, sizeof pixel);
    return pixel;
}

void storePixel(std::uint16_t* channels, std::size_t x, WidePixel pixel) {
    std::memcpy(channels + x * CHANNELS, &pixel, sizeof pixel);
}

int checkedSide(int side) {
    if (side < BoxBlur::MIN_SIDE_PIXELS || side > BoxBlur::MAX_SIDE_PIXELS) {
        throw std::invalid_argument("The side of a blur cannot be " + std::to_string(side) + " pixels");
    }
    return side;
}

} // namespace

// The reciprocal is 65536 / count, rounded up. A count of at least 2 keeps it within 16 bits; 1
// would give 65536.
BoxBlur::Mean::Mean(int count)
    : _half(static_cast<std::uint16_t>(count / 2)), _reciprocal(static_cast<std::uint16_t>((0xFFFF + count) / count)) {}

std::uint8_t BoxBlur::Mean::operator()(std::uint16_t sum) const {
    // Adding half the count rounds to nearest: for a sum of 62 over 3 pixels, 63 * 21846 >> 16 is
    // 21. The largest sum, 128 * 255 + 64, still fits 16 bits.
    const std::uint32_t rounded = static_cast<std::uint16_t>(sum + _half);
    return static_cast<std::uint8_t>(rounded * _reciprocal >> 16);
}

BoxBlur::BoxBlur(int width, int height)
    : _width(checkedSide(width)), _height(checkedSide(height)), _rowMean(width), _columnMean(height) {}

void BoxBlur::apply(Bitmap& bitmap) {
    _sums.resize(bitmap.width() * CHANNELS);
    _paddedRow.resize((bitmap.width() + _width) * CHANNELS);
    _rowsAbove.resize(_sums.size() * (_height / 2));
    blurRows(bitmap);
    blurColumns(bitmap);
}

/// Equal rows blur alike, so a series of them is blurred once.
void BoxBlur::blurRows(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height();) {
        const auto row = bitmap.row(y);
        int end = y + 1;
        // Later rows must be compared before `blurRow` overwrites this one.
        while (end < bitmap.height() && std::memcmp(row.data(), bitmap.row(end).data(), row.size_bytes()) == 0) {
            ++end;
        }

        blurRow(row);
        while (++y < end) {
            std::ranges::copy(row, bitmap.row(y).begin());
        }
    }
}

void BoxBlur::blurRow(std::span<Argb> row) {
    const std::size_t side = _width;
    const std::size_t margin = side / 2;
    std::uint16_t* const padded = _paddedRow.data();
    std::uint16_t* const sums = _sums.data();

    std::ranges::copy(channelsOf(row), padded + margin * CHANNELS);
    // The left end gets side / 2 copies and the right end the rest. For a side of 3, levels 10,
    // 20, 30 become 10, 10, 20, 30, 30, 30.
    for (std::size_t x = 0; x < margin; ++x) {
        storePixel(padded, x, loadPixel(padded, margin));
    }
    for (std::size_t x = margin + row.size(); x < side + row.size(); ++x) {
        storePixel(padded, x, loadPixel(padded, margin + row.size() - 1));
    }

    WidePixel sum = 0;
    for (std::size_t x = 0; x < side; ++x) {
        sum += loadPixel(padded, x);
    }
    for (std::size_t x = 0; x < row.size(); ++x) {
        storePixel(sums, x, sum);
        // The difference may borrow across channels, but the wrapped 64-bit total comes out right,
        // since each channel's new sum fits its 16 bits. The levels above give sums of 40, 60 and
        // 80, and means of 13, 20 and 27.
        sum += loadPixel(padded, x + side) - loadPixel(padded, x);
    }
    std::ranges::transform(_sums, channelsOf(row).begin(), _rowMean);
}

void BoxBlur::blurColumns(Bitmap& bitmap) {
    const int above = _height / 2;
    const std::span sums(_sums);
    const auto rowAt = [&](int y) { return channelsOf(bitmap.row(std::clamp(y, 0, bitmap.height() - 1))); };
    // The smallest side is 2, so `above` is at least 1 and the remainder is defined.
    const auto ringRow = [&](int y) { return std::span(_rowsAbove).subspan(y % above * sums.size(), sums.size()); };

    std::ranges::fill(sums, 0);
    // Adds up the box around row 0; rows above the picture count as row 0.
    for (int y = -above; y < _height - above; ++y) {
        std::ranges::transform(sums, rowAt(y), sums.begin(), [](std::uint16_t sum, std::uint8_t level) {
            return static_cast<std::uint16_t>(sum + level);
        });
    }
    // The rows that leave first lie above the picture, so the ring starts with copies of row 0.
    for (int y = 0; y < above; ++y) {
        std::ranges::copy(rowAt(0), ringRow(y).begin());
    }

    const Mean mean = _columnMean; // A local copy, which writing to the picture cannot change.
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto row = rowAt(y);
        const auto entering = rowAt(y + _height - above);
        const auto leaving = ringRow(y);
        // The order matters: the old sum belongs to this row, the ring slot gives up row y - above
        // before it takes this one, and `row` is written last because at the bottom `entering` is
        // the same row.
        for (std::size_t i = 0; i < sums.size(); ++i) {
            const std::uint16_t sum = sums[i];
            sums[i] = static_cast<std::uint16_t>(sum + entering[i] - leaving[i]);
            leaving[i] = row[i];
            row[i] = mean(sum);
        }
    }
}

} // namespace pm
