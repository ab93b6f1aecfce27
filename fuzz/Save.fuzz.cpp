// Whatever the save store's file holds, the game gets a record from it, and can save another in its place.
#include "Target.hpp"
#include "app/game/SaveRecord.hpp"
#include "framework/save/LocalStoreSaveMethod.hpp"
#include "framework/save/SaveManager.hpp"
#include "framework/utils/CryptInt.hpp"
#include "platform/core/Diagnostics.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TempFolder.hpp"

namespace pm::fuzz {
namespace {

SaveRecord load() {
    SaveRecord record;
    SaveManager::loadAllSlots();
    if (const ByteArrayPtr block = SaveManager::loadFromSlot(0)) {
        record.read(*block);
    }
    return record;
}

} // namespace

void consume(ByteSpan bytes) {
    const test::TempFolder folder;
    folder.write("saveData.store", bytes);
    Folders::setUserData(folder.path());
    Diagnostics::setSink([](std::string_view) {});
    CryptInt::registerClass();
    SaveManager::saveMethod = std::make_unique<LocalStoreSaveMethod>();

    try {
        SaveRecord record = load();
        record.isMuted = !record.isMuted;
        SaveManager::saveToSlot(record.write(), 0);
        require(load() == record);
    } catch (const FormatError&) {
        // Unlike the other readers, this one may not refuse anything.
        require(false);
    }
}

} // namespace pm::fuzz
