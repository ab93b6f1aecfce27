/*
 * Checks round trips through compression and the refusals of decompression. The inputs are built
 * in memory: a hand-made stream, arithmetic patterns, runs of one byte and repeatable noise. Where
 * no length is passed, a built-in bound applies, and the tests go exactly up to it and one byte
 * past it.
 */
#include "platform/storage/Zlib.hpp"

#include "platform/core/FormatError.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace pm {
namespace {

TEST(Zlib, ReadsTheStandardFormatAndItsOwnStreams) {
    // One stored block of length 1 (01 00, then its complement FE FF), followed by the Adler-32 of
    // 'a': 1 + 97 = 98 = 0x62 in both halves.
    const Bytes stored{0x78, 0x01, 0x01, 0x01, 0x00, 0xFE, 0xFF, 'a', 0x00, 0x62, 0x00, 0x62};
    EXPECT_EQ(zlib::decompress(stored), Bytes{'a'});

    for (const std::size_t length : {0, 1, 32'768, 100'000}) {
        Bytes bytes(length);
        for (std::size_t i = 0; i < length; ++i) {
            bytes[i] = static_cast<std::uint8_t>(i * i >> 5);
        }
        EXPECT_EQ(zlib::decompress(zlib::compress(bytes), length), bytes) << length;
    }
}

TEST(Zlib, RefusesStreamsThatAreCutShortDamagedOrTooLong) {
    Bytes stream = zlib::compress(Bytes(1000, 'x'));
    // Begins with the empty stream and ends with one that lacks only its last checksum byte.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        EXPECT_THROW((void)zlib::decompress(ByteSpan(stream).first(length)), FormatError) << length;
    }
    EXPECT_THROW((void)zlib::decompress(stream, 999), FormatError);
    // The last byte belongs to the checksum, so the data still inflates whole and only the final
    // comparison can fail.
    stream.back() ^= 1;
    EXPECT_THROW((void)zlib::decompress(stream), FormatError);

    EXPECT_THROW((void)zlib::decompress(zlib::compress(Bytes(20 << 20))), FormatError);
}

TEST(Zlib, AStreamOfNoKnownSizeHoldsNoMoreThanTheBoundHoweverLongItIs) {
    struct Case {
        std::size_t noiseBytes; ///< Before the zeros, so that the stream is about as long.
        std::size_t bytes;
        bool isRefused;
    };
    const Case cases[] = {
        {0, zlib::MAX_INFLATED_BYTES, false},
        {0, zlib::MAX_INFLATED_BYTES + 1, true},
        {std::size_t{4} << 20, zlib::MAX_INFLATED_BYTES + 1, true},
    };
    for (const auto& [noiseBytes, length, isRefused] : cases) {
        Bytes bytes(length);
        std::minstd_rand noise;
        std::generate_n(bytes.begin(), noiseBytes, [&] { return static_cast<std::uint8_t>(noise() >> 8); });
        const Bytes stream = zlib::compress(bytes);
        if (isRefused) {
            EXPECT_THROW((void)zlib::decompress(stream), FormatError) << noiseBytes << " " << length;
        } else {
            EXPECT_EQ(zlib::decompress(stream).size(), length) << noiseBytes << " " << length;
        }
    }
}

TEST(Zlib, KeepsNoRoomBeyondTheBound) {
    const Bytes bytes(100'000, 'x');
    EXPECT_LE(zlib::decompress(zlib::compress(bytes), bytes.size()).capacity(), bytes.size());
}

} // namespace
} // namespace pm
