#pragma once

#include "platform/core/ByteArray.hpp"

#include <cstddef>

/// The zlib stream format (RFC 1950).
namespace pm::zlib {

/// What a stream whose size nothing tells may hold: 26 times the game's largest, an animation of 0.6 MiB, and little
/// enough that a stream made to inflate past all reason is refused at once, however long it is.
inline constexpr std::size_t MAX_INFLATED_BYTES = std::size_t{16} << 20;

[[nodiscard]] Bytes compress(ByteSpan bytes);

/// Throws `FormatError` for a stream that is damaged, is cut short or holds more than `maxBytes`. It stops as soon as
/// the stream passes `maxBytes`, and never keeps room for more.
[[nodiscard]] Bytes decompress(ByteSpan stream, std::size_t maxBytes);

/// For a stream whose size nothing tells, such as an animation: it may hold `MAX_INFLATED_BYTES`.
[[nodiscard]] Bytes decompress(ByteSpan stream);

} // namespace pm::zlib
