/*
 * Checks the byte form of a compressed picture in both directions, and that damaged input raises a
 * FormatError. A page is an eight-byte header, with signature, width and height, followed by a
 * zlib stream of the pixels.
 */
#include "platform/gpu/CompressedPage.hpp"

#include "platform/core/FormatError.hpp"
#include "platform/storage/Zlib.hpp"

#include <gtest/gtest.h>

namespace pm::gpu {
namespace {

Bytes page(Bytes header, const Bytes& rows) {
    const Bytes stream = zlib::compress(rows);
    header.insert(header.end(), stream.begin(), stream.end());
    return header;
}

TEST(CompressedPage, IsWrittenAndReadInItsDocumentedForm) {
    Bitmap picture(258, 1);
    picture.setPixel(0, 0, 0x01020304);
    Bytes rows{1, 2, 3, 4};
    rows.resize(258 * 4);
    // Sizes take two bytes, the higher first: 1, 2 is 256 + 2 = 258. Pixels take four, alpha
    // first.
    const Bytes file = page({'P', 'M', 'T', '1', 1, 2, 0, 1}, rows);

    EXPECT_EQ(CompressedPage::encode(picture), file);
    EXPECT_TRUE(CompressedPage::decode(file) == picture);
}

TEST(CompressedPage, DamagedBytesAreRefused) {
    // Each case breaks one rule. The absurd size would need about 17 GB for its pixels, though the
    // stream holds only four bytes.
    const std::vector<std::pair<const char*, Bytes>> cases{
        {"cut header", {'P', 'M', 'T', '1', 0}},
        {"no stream", {'P', 'M', 'T', '1', 0, 1, 0, 1}},
        {"other signature", page({'P', 'M', 'T', '2', 0, 1, 0, 1}, Bytes(4))},
        {"no width", page({'P', 'M', 'T', '1', 0, 0, 0, 1}, {})},
        {"absurd size", page({'P', 'M', 'T', '1', 255, 255, 255, 255}, Bytes(4))},
        {"too few pixels", page({'P', 'M', 'T', '1', 0, 2, 0, 1}, Bytes(4))},
        {"too many pixels", page({'P', 'M', 'T', '1', 0, 1, 0, 1}, Bytes(8))},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW((void)CompressedPage::decode(bytes), FormatError) << name;
    }
}

} // namespace
} // namespace pm::gpu
