#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace pm {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// A block of bytes with a read position. Caches and save slots hand the same block to all their callers.
struct ByteArray {
    Bytes bytes;
    std::size_t position = 0;

    [[nodiscard]] std::size_t bytesAvailable() const { return position < bytes.size() ? bytes.size() - position : 0; }
};

using ByteArrayPtr = std::shared_ptr<ByteArray>;

/// A new block at position 0.
[[nodiscard]] inline ByteArrayPtr blockOf(Bytes bytes) {
    return std::make_shared<ByteArray>(ByteArray{std::move(bytes)});
}

[[nodiscard]] inline std::string_view asText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The text of a UTF-8 file, without the mark that some editors put at its start.
[[nodiscard]] inline std::string_view withoutByteOrderMark(ByteSpan bytes) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return asText(bytes).substr(asText(bytes).starts_with(MARK) ? MARK.size() : 0);
}

[[nodiscard]] inline ByteSpan asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace pm
