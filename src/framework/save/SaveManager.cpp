/*
 * Keeps one list of slots in memory and hands it whole to the save method. Reading or writing a
 * slot goes through `slots`, which loads the list on first use, so that a save does not write a
 * list that lacks the slots stored earlier.
 */
#include "framework/save/SaveManager.hpp"

#include "platform/amf/Value.hpp"

#include <stdexcept>

namespace pm {

bool SaveManager::hasSaveData() {
    // A list whose slots are all empty still counts as data.
    return _saveSlots && !_saveSlots->empty();
}

void SaveManager::saveToSlot(ByteArrayPtr data, int slotID) {
    if (slotID < 0) {
        throw std::out_of_range("There is no save slot " + std::to_string(slotID));
    }
    SaveSlots& list = slots();
    if (slotID >= std::ssize(list)) {
        // Saving slot 3 into a list of one makes four entries, with slots 1 and 2 empty.
        list.resize(static_cast<std::size_t>(slotID) + 1);
    }
    list[slotID] = std::move(data);
    saveAllSlots();
}

ByteArrayPtr SaveManager::loadFromSlot(int slotID) {
    const SaveSlots& list = slots();
    return slotID >= 0 && slotID < std::ssize(list) ? list[slotID] : nullptr;
}

bool SaveManager::slotHasData(int slotID) {
    return loadFromSlot(slotID) != nullptr;
}

void SaveManager::saveAllSlots() {
    const SaveSlots& list = slots();
    if (saveMethod) {
        saveMethod->saveSlots(list);
    }
}

bool SaveManager::isBehind() {
    return saveMethod && saveMethod->isBehind();
}

void SaveManager::loadAllSlots() {
    amf::ClassAliases::add<amf::Array>("Arrays");
    amf::ClassAliases::add<ByteArray>(amf::ClassAliases::BYTE_ARRAY);
    _saveSlots = saveMethod ? saveMethod->loadSlots() : std::nullopt;
}

void SaveManager::setAside(std::string_view reason) {
    if (saveMethod) {
        saveMethod->setAside(reason);
    }
}

SaveSlots& SaveManager::slots() {
    if (!_saveSlots) {
        loadAllSlots();
    }
    // When nothing could be loaded an empty list is kept, so the next call does not load again.
    return _saveSlots ? *_saveSlots : _saveSlots.emplace();
}

} // namespace pm
