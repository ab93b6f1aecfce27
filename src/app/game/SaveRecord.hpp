#pragma once

#include "platform/core/ByteArray.hpp"

#include <optional>
#include <string>

namespace pm {

/// What the game keeps between runs. It is stored as three AMF3 `CryptInt` objects and one raw byte, in this order.
struct SaveRecord {
    int bestScore = 0;
    int adMode = 0;
    int rateMode = 0;
    bool isMuted = false;

    /// Reads from the block's position. An item that is missing or unreadable keeps the value it has.
    /// Answers what of it could not be read, if anything: a record that ends before an item only lacks that item.
    std::optional<std::string> read(ByteArray& block);

    [[nodiscard]] ByteArrayPtr write() const;

    friend bool operator==(const SaveRecord&, const SaveRecord&) = default;
};

} // namespace pm
