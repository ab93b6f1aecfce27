#pragma once

#include "platform/bitmap/Bitmap.hpp"
#include "platform/core/ByteArray.hpp"

namespace pm::gpu {

/// The format of an ".atf" file: one page of an atlas, which needs nothing but inflating to be uploaded.
///
///     4 bytes    "PMT1"
///     2 bytes    the width in pixels, high byte first
///     2 bytes    the height
///     the rest   a zlib stream of the rows from the top: alpha, red, green and blue of each pixel, not premultiplied
class CompressedPage {
public:
    [[nodiscard]] static Bytes encode(const Bitmap& bitmap);

    /// Throws `FormatError` for damaged bytes.
    [[nodiscard]] static Bitmap decode(ByteSpan bytes);
};

} // namespace pm::gpu
