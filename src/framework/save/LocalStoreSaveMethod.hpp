#pragma once

#include "framework/save/AbstractSaveMethod.hpp"

namespace pm {

/// Keeps the save slots in the `DeviceStore` that its location names. A stored list that holds something other than
/// blocks is set aside before it is read, since the next save would write over it.
class LocalStoreSaveMethod final : public AbstractSaveMethod {
public:
    using AbstractSaveMethod::AbstractSaveMethod;

    [[nodiscard]] std::optional<SaveSlots> loadSlots() override;
    void saveSlots(const SaveSlots& slots) override;
    void setAside(std::string_view reason) override;
};

} // namespace pm
