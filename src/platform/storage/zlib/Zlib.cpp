/*
 * Packs bytes with one zlib call into a buffer of the largest size needed, and unpacks a stream
 * chunk by chunk, appending a chunk only after its length has been checked against the limit.
 */
#include "platform/storage/Zlib.hpp"

#include "platform/core/FormatError.hpp"
#include "platform/core/Handle.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <new>

namespace pm::zlib {
namespace {

constexpr uInt CHUNK_BYTES = 32 << 10;

} // namespace

Bytes compress(ByteSpan bytes) {
    uLongf length = compressBound(bytes.size());
    Bytes stream(length);
    if (compress2(stream.data(), &length, bytes.data(), bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();
    }
    // The length was the worst case at first; compress2 has set it to what it wrote.
    stream.resize(length);
    return stream;
}

Bytes decompress(ByteSpan stream, std::size_t maxBytes) {
    z_stream state{};
    state.next_in = stream.data();
    state.avail_in = static_cast<uInt>(std::min<std::size_t>(stream.size(), std::numeric_limits<uInt>::max()));
    if (inflateInit(&state) != Z_OK) {
        throw std::bad_alloc();
    }
    const Handle<z_stream, inflateEnd> endsInflation(&state);

    Bytes bytes;
    std::array<std::uint8_t, CHUNK_BYTES> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        state.next_out = chunk.data();
        state.avail_out = CHUNK_BYTES;
        status = inflate(&state, Z_NO_FLUSH);
        // A stream that ends too early lands here as well: with no input left, inflate answers
        // Z_BUF_ERROR, so the loop can't go on forever.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw FormatError("the zlib stream is damaged or cut short");
        }
        const std::size_t length = CHUNK_BYTES - state.avail_out;
        // The size never passes maxBytes, so the subtraction can't wrap. With a limit of 40000, a
        // first chunk of 32768 leaves 7232: a second of 7232 fits, with room reserved for 40000
        // and not 65536, and one of 7233 throws.
        if (length > maxBytes - bytes.size()) {
            throw FormatError("the zlib stream holds more than " + std::to_string(maxBytes) + " bytes");
        }
        if (length > bytes.capacity() - bytes.size()) {
            // Doubling, as a vector grows, but never past the bound, which a stream may fill exactly.
            bytes.reserve(std::min(std::max(2 * bytes.capacity(), bytes.size() + length), maxBytes));
        }
        bytes.insert(bytes.end(), chunk.data(), chunk.data() + length);
    }
    return bytes;
}

Bytes decompress(ByteSpan stream) {
    return decompress(stream, MAX_INFLATED_BYTES);
}

} // namespace pm::zlib
