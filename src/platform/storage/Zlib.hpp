#pragma once

#include "platform/core/ByteArray.hpp"

/// The zlib stream format (RFC 1950).
namespace pm::zlib {

[[nodiscard]] Bytes compress(ByteSpan bytes);

/// Throws `FormatError` for a stream that is damaged, is cut short or holds more than `maxBytes`.
[[nodiscard]] Bytes decompress(ByteSpan stream, std::size_t maxBytes);

/// For a stream whose size nothing tells: it may hold 16 MiB, and 16 times its own length on top.
[[nodiscard]] Bytes decompress(ByteSpan stream);

} // namespace pm::zlib
