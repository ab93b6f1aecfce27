#pragma once

#include "framework/save/AbstractSaveMethod.hpp"

#include <memory>

namespace pm {

/// The application's saved data, as slots numbered from 0 that each hold one block of bytes.
/// The whole list is read when a slot is first used, and is written back at once whenever one is saved.
class SaveManager {
public:
    /// Set it before the first use of a slot. Without one, the slots last only as long as the run.
    static inline std::unique_ptr<AbstractSaveMethod> saveMethod;

    /// Whether the list has been loaded and is not empty. Asking does not load it.
    [[nodiscard]] static bool hasSaveData();

    /// The slot keeps the block itself. Throws `std::out_of_range` for a number below 0.
    static void saveToSlot(ByteArrayPtr data, int slotID);

    /// The slot's own block, at the position where its last reader left it; none for an empty slot.
    [[nodiscard]] static ByteArrayPtr loadFromSlot(int slotID);
    [[nodiscard]] static bool slotHasData(int slotID);

    static void saveAllSlots();

    /// Whether the list was loaded while another game saved in the same place, which may have saved since, or in a
    /// place that has been replaced since. It is then not saved: once this run may save there, `loadAllSlots` loads
    /// what is there, for this run's to be put on top.
    [[nodiscard]] static bool isBehind();

    /// Replaces the list in memory by the stored one.
    static void loadAllSlots();

    /// For a reader that finds a slot's block damaged: keeps the stored list, as it is, where the next save does not
    /// write over it. The reason goes into the one diagnostic line that names the copy.
    static void setAside(std::string_view reason);

private:
    static SaveSlots& slots();

    static inline std::optional<SaveSlots> _saveSlots;
};

} // namespace pm
