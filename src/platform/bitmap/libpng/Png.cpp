#include "platform/bitmap/Png.hpp"

#include "platform/core/FormatError.hpp"

#include <png.h>

#include <algorithm>
#include <bit>
#include <string>

namespace pm::png {
namespace {

/// The order in which the bytes of an `Argb` lie in memory.
constexpr png_uint_32 PIXEL_FORMAT = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

/// Deflate packs at most 1032 bytes into one, and each of those holds at most eight pixels.
constexpr std::size_t MAX_PIXELS_PER_BYTE = 1032 * 8;

/// libpng's record of a picture that is being read or written.
struct Image : png_image {
    Image() : png_image{} { version = PNG_IMAGE_VERSION; }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() { png_image_free(this); }
};

[[noreturn]] void reject(const std::string& reason) {
    throw FormatError("Not a readable PNG picture: " + reason);
}

} // namespace

Bytes encode(const Bitmap& bitmap) {
    Image image;
    image.width = bitmap.width();
    image.height = bitmap.height();
    image.format = PIXEL_FORMAT;

    // Rows without prediction filters are read back much faster, and flat colours pack well without them.
    image.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels().data(), 0, nullptr)) {
        throw std::runtime_error(std::string("A PNG picture could not be written: ") + image.message);
    }
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

Bitmap decode(ByteSpan bytes) {
    Image image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        reject(image.message);
    }
    if (std::max(image.width, image.height) > Bitmap::MAX_SIDE_PIXELS) {
        reject("it is too large");
    }
    if (std::size_t{image.width} * image.height > bytes.size() * MAX_PIXELS_PER_BYTE) {
        reject("it is too short for its size");
    }
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    image.format = PIXEL_FORMAT;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr)) {
        reject(image.message);
    }
    return bitmap;
}

} // namespace pm::png
