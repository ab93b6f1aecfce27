#pragma once

#include "platform/core/ByteArray.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pm {

/// Element i is the block of slot i, or none for an empty slot.
using SaveSlots = std::vector<ByteArrayPtr>;

/// The base of the places where the save slots can be kept. It keeps nothing itself.
class AbstractSaveMethod {
public:
    static constexpr const char* DEFAULT_LOCATION = "saveData";

    explicit AbstractSaveMethod(std::string location = DEFAULT_LOCATION) : location(std::move(location)) {}
    virtual ~AbstractSaveMethod() = default;

    [[nodiscard]] virtual std::optional<SaveSlots> loadSlots() { return std::nullopt; }
    virtual void saveSlots(const SaveSlots& /*slots*/) {}

    /// Whether another game was saving in the same place when `loadSlots` last read the list, and so may have saved
    /// since, or the place has been replaced since. The list of this run is then not saved: what is there is loaded
    /// again first, once this run may save there.
    [[nodiscard]] virtual bool isBehind() const { return false; }

    /// Keeps what is stored now where no later save reaches it, because part of it cannot be read. The reason is for
    /// whoever restores it.
    virtual void setAside(std::string_view /*reason*/) {}

    std::string location; ///< The name of the place where the list is stored.
};

} // namespace pm
