#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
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

[[nodiscard]] inline std::string_view asText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

[[nodiscard]] inline ByteSpan asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace pm
