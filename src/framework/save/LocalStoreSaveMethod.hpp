#pragma once

#include "framework/save/AbstractSaveMethod.hpp"
#include "platform/storage/DeviceStore.hpp"

#include <optional>

namespace pm {

/// Keeps the save slots in the `DeviceStore` that its location names. A stored list that holds something other than
/// blocks, or a store that holds other keys but no slots, is set aside before it is read, since the next save would
/// write over it.
class LocalStoreSaveMethod final : public AbstractSaveMethod {
public:
    using AbstractSaveMethod::AbstractSaveMethod;

    [[nodiscard]] std::optional<SaveSlots> loadSlots() override;
    void saveSlots(const SaveSlots& slots) override;
    [[nodiscard]] bool isBehind() const override { return _loaded && _loaded->isBehind(); }
    /// Keeps the store as the last `loadSlots` read it, before it wrote anything.
    void setAside(std::string_view reason) override;

private:
    std::optional<DeviceStore> _loaded; ///< The store as `loadSlots` read it.
};

} // namespace pm
