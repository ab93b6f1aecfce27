#pragma once

#include "framework/save/AbstractSaveMethod.hpp"

namespace pm {

/// Keeps the save slots in the `DeviceStore` that its location names.
class LocalStoreSaveMethod final : public AbstractSaveMethod {
public:
    using AbstractSaveMethod::AbstractSaveMethod;

    [[nodiscard]] std::optional<SaveSlots> loadSlots() override;
    void saveSlots(const SaveSlots& slots) override;
};

} // namespace pm
