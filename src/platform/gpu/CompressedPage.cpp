/*
 * Turns a bitmap into a short header with a zlib stream behind it, and back. Both directions share
 * the number helpers, so the header and the pixels have the same byte order. The reading helpers
 * shorten the span that they are given, so they must be called in the order of the fields. A wrong
 * signature, side or pixel count ends in a `FormatError`.
 */
#include "platform/gpu/CompressedPage.hpp"

#include "platform/core/FormatError.hpp"
#include "platform/storage/Zlib.hpp"

namespace pm::gpu {
namespace {

constexpr std::string_view SIGNATURE = "PMT1";
constexpr std::size_t SIDE_BYTES = 2;
constexpr std::size_t PIXEL_BYTES = 4;
constexpr std::size_t HEADER_BYTES = SIGNATURE.size() + 2 * SIDE_BYTES;

// The highest byte goes out first: 258 in two bytes becomes 1, 2.
void putNumber(Bytes& bytes, std::uint32_t number, std::size_t length) {
    while (length-- > 0) {
        bytes.push_back(static_cast<std::uint8_t>(number >> (8 * length)));
    }
}

// At least `length` bytes must remain, which the callers check beforehand. The bytes 1, 2 give 1
// << 8 | 2 = 258.
std::uint32_t takeNumber(ByteSpan& bytes, std::size_t length) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : bytes.first(length)) {
        number = number << 8 | byte;
    }
    bytes = bytes.subspan(length);
    return number;
}

int takeSide(ByteSpan& bytes) {
    const int side = static_cast<int>(takeNumber(bytes, SIDE_BYTES));
    if (side < 1 || side > Bitmap::MAX_SIDE_PIXELS) {
        throw FormatError("The compressed page has an impossible size");
    }
    return side;
}

} // namespace

Bytes CompressedPage::encode(const Bitmap& bitmap) {
    Bytes rows;
    rows.reserve(bitmap.pixels().size() * PIXEL_BYTES);
    for (const Argb pixel : bitmap.pixels()) {
        putNumber(rows, pixel, PIXEL_BYTES);
    }
    Bytes file(SIGNATURE.begin(), SIGNATURE.end());
    putNumber(file, bitmap.width(), SIDE_BYTES);
    putNumber(file, bitmap.height(), SIDE_BYTES);
    const Bytes stream = zlib::compress(rows);
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

Bitmap CompressedPage::decode(ByteSpan bytes) {
    if (bytes.size() < HEADER_BYTES || !asText(bytes).starts_with(SIGNATURE)) {
        throw FormatError("Not a compressed page");
    }
    bytes = bytes.subspan(SIGNATURE.size());
    const int width = takeSide(bytes);
    const int height = takeSide(bytes);

    // With `PIXEL_BYTES` first, the whole product is computed as `std::size_t` and not as `int`. A
    // page of 3 by 2 pixels needs 4 * 3 * 2 = 24 bytes.
    const std::size_t length = PIXEL_BYTES * width * height;
    const Bytes rows = zlib::decompress(bytes, length);
    // The loop below takes four bytes for each pixel without looking, so a shorter result must
    // stop here.
    if (rows.size() != length) {
        throw FormatError("The compressed page has too few pixels");
    }
    Bitmap bitmap(width, height);
    ByteSpan remaining = rows;
    for (Argb& pixel : bitmap.pixels()) {
        pixel = takeNumber(remaining, PIXEL_BYTES);
    }
    return bitmap;
}

} // namespace pm::gpu
