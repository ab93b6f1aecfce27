/*
 * Saves and loads slots through SaveManager and compares them with the files left in a temporary
 * folder. The manager is static and keeps the list of slots in memory; its save method reads and
 * writes that list as a whole. Loading happens at the first need or through loadAllSlots(), and
 * each save writes the whole list, so a list that is out of date or was read from damaged data
 * could wipe out good slots. Several tests therefore check that the bytes on disk are left alone
 * or copied before the store is written.
 */
#include "framework/save/SaveManager.hpp"

#include "framework/save/LocalStoreSaveMethod.hpp"
#include "platform/amf/Amf.hpp"
#include "platform/storage/DeviceStore.hpp"
#include "platform/storage/File.hpp"
#include "platform/storage/Folders.hpp"
#include "support/AnotherGame.hpp"
#include "support/DiagnosticLog.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace pm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveManagerTest : public testing::Test {
protected:
    // The folder is set before the save method is made, so that the tests' stores stay out of the
    // real user data.
    SaveManagerTest() {
        Folders::setUserData(folder.path());
        SaveManager::saveMethod = std::make_unique<LocalStoreSaveMethod>();
    }

    /// Runs in another process, of which only the files remain.
    static void saveInAnEarlierRun(const Bytes& bytes, int slotID) {
        // The child has its own copy of the static list, so this process knows nothing of the
        // save. _Exit() runs no destructors, which keeps the child from deleting the folder that
        // it shares with the parent.
        EXPECT_EXIT((SaveManager::saveToSlot(blockOf(bytes), slotID), std::_Exit(0)), testing::ExitedWithCode(0), "");
    }

    test::TempFolder folder;
};

TEST_F(SaveManagerTest, SlotsSurviveARestartAndTheSavingOfOthers) {
    saveInAnEarlierRun({1, 2}, 3);
    saveInAnEarlierRun({}, 1);

    // Nothing has been read yet; the loadFromSlot() below brings in the list.
    EXPECT_FALSE(SaveManager::hasSaveData());
    EXPECT_EQ(SaveManager::loadFromSlot(3)->bytes, (Bytes{1, 2}));
    EXPECT_TRUE(SaveManager::hasSaveData());
    for (int slot = -1; slot <= 4; ++slot) {
        // Slot 1 was saved with an empty block, which still counts as data. Slots beyond the ends
        // of the list simply have none.
        EXPECT_EQ(SaveManager::slotHasData(slot), slot == 1 || slot == 3) << slot;
    }
    // The list reaches up to the highest slot used, 3, so the empty slots 0 and 2 take up places
    // too.
    EXPECT_EQ(DeviceStore("saveData").get("saveSlots").asArray().items.size(), 4U);
}

TEST_F(SaveManagerTest, ASlotIsTheCallersBlockWhoseChangesAreStoredByTheNextSave) {
    const ByteArrayPtr block = blockOf({1});
    SaveManager::saveToSlot(block, 0);
    *block = {{2}, 1};
    // The manager holds the caller's block and neither copies nor rewinds it, so the position is
    // still 1. The store, read here by a second save method, has the bytes of the last save.
    EXPECT_EQ(SaveManager::loadFromSlot(0), block);
    EXPECT_EQ(block->position, 1U);
    EXPECT_EQ(LocalStoreSaveMethod().loadSlots()->at(0)->bytes, Bytes{1});

    SaveManager::saveAllSlots();
    // Loading puts new blocks in the list, read from the start; from here on the caller's old
    // block is no longer the slot.
    SaveManager::loadAllSlots();
    EXPECT_EQ(SaveManager::loadFromSlot(0)->bytes, Bytes{2});
    EXPECT_EQ(SaveManager::loadFromSlot(0)->position, 0U);
}

TEST_F(SaveManagerTest, AFirstRunHasNoSlotsAndCreatesTheStore) {
    // The first access loads the list, and that alone creates the store file.
    EXPECT_EQ(SaveManager::loadFromSlot(0), nullptr);
    EXPECT_FALSE(SaveManager::hasSaveData());
    EXPECT_TRUE(exists(folder.path() / "saveData.store"));
    EXPECT_THROW(SaveManager::saveToSlot(blockOf({}), -1), std::out_of_range);
}

TEST_F(SaveManagerTest, WithNowhereToStoreThemTheSlotsLastForTheRun) {
    // The base method stores nothing, so the slot exists only in the manager's memory.
    SaveManager::saveMethod = std::make_unique<AbstractSaveMethod>();
    SaveManager::saveToSlot(blockOf({1}), 0);

    test::DiagnosticLog log;
    folder.write("file", "");
    // No folder can be made below a regular file, so the store cannot be written. The save reports
    // that once and keeps the slot in memory.
    Folders::setUserData(folder.path() / "file" / "below");
    SaveManager::saveMethod = std::make_unique<LocalStoreSaveMethod>();
    SaveManager::saveToSlot(blockOf({2}), 1);

    EXPECT_TRUE(SaveManager::slotHasData(0) && SaveManager::slotHasData(1));
    EXPECT_EQ(log.lines.size(), 1U);
}

TEST_F(SaveManagerTest, AListLoadedWhileAnotherGameSavedIsSavedOnlyOnceWhatThatGameLeftIsLoaded) {
    test::AnotherGame other;
    // While the other game runs, this save leaves the manager behind: its list may lack what the
    // other one stores.
    SaveManager::saveToSlot(blockOf({1}), 1);
    EXPECT_TRUE(SaveManager::isBehind());
    // What the other game saved after this one had loaded the list.
    const Bytes theirs = amf::encode(amf::Dictionary{{{"saveSlots", amf::Array{{blockOf({2})}}}}});
    folder.write("saveData.store", theirs);
    other.end();

    // The end of the other game is not enough. Writing the old list now would drop slot 0, so the
    // file stays as it is until loadAllSlots() has taken that slot in.
    SaveManager::saveToSlot(blockOf({1}), 1);
    EXPECT_EQ(file::read(folder.path() / "saveData.store"), theirs);
    SaveManager::loadAllSlots();
    EXPECT_FALSE(SaveManager::isBehind());
    SaveManager::saveToSlot(blockOf({1}), 1);
    const SaveSlots stored = LocalStoreSaveMethod().loadSlots().value();
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored[0]->bytes, Bytes{2});
    EXPECT_EQ(stored[1]->bytes, Bytes{1});
}

TEST_F(SaveManagerTest, StoredSlotsThatAreNotBlocksAreKeptBeforeTheNextSave) {
    const std::pair<const char*, amf::Value> damaged[] = {{"a text", "slots"},
                                                          {"a number in the list", amf::Array{{blockOf({1}), 2}}}};
    int copies = 0;
    for (const auto& [kind, stored] : damaged) {
        DeviceStore store("saveData");
        store.set("saveSlots", stored);
        ASSERT_TRUE(store.flush());
        // The bytes are taken after the flush, so the copy can be compared with exactly what the
        // damaged store held.
        const Bytes before = file::read(folder.path() / "saveData.store");
        const test::DiagnosticLog log;

        SaveManager::loadAllSlots();
        SaveManager::saveToSlot(blockOf({3}), 0);
        // Copies are numbered upwards, so the second round must not replace the first one's copy.
        const fs::path aside = folder.path() / ("saveData.store.damaged" + std::to_string(++copies));
        EXPECT_EQ(file::read(aside), before) << kind;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(aside.string()))) << kind;
    }
}

TEST_F(SaveManagerTest, ASlotThatItsReaderFindsDamagedIsKeptBeforeTheNextSave) {
    saveInAnEarlierRun({1, 2}, 0);
    const Bytes before = file::read(folder.path() / "saveData.store");
    const test::DiagnosticLog log;

    EXPECT_EQ(SaveManager::loadFromSlot(0)->bytes, (Bytes{1, 2}));
    // The store itself decodes well here; only the reader of the block can tell that its content
    // is wrong, so it has to report this before anything is saved.
    SaveManager::setAside("slot 0 is damaged");
    SaveManager::saveToSlot(blockOf({3}), 0);

    EXPECT_EQ(file::read(folder.path() / "saveData.store.damaged1"), before);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("slot 0 is damaged")));
    SaveManager::loadAllSlots();
    EXPECT_EQ(SaveManager::loadFromSlot(0)->bytes, Bytes{3});
}

TEST_F(SaveManagerTest, AStoreWithValuesButNoSlotsIsKeptBeforeTheNextSave) {
    DeviceStore store("saveData");
    // The key differs from "saveSlots" only in one letter's case. The store is therefore not
    // empty, yet it has no slots, and taking it for a first run would lose what it holds.
    store.set("saveslots", amf::Array{{blockOf({1, 2})}});
    ASSERT_TRUE(store.flush());
    const Bytes before = file::read(folder.path() / "saveData.store");
    const test::DiagnosticLog log;

    EXPECT_EQ(SaveManager::loadFromSlot(0), nullptr);
    SaveManager::saveToSlot(blockOf({3}), 0);

    EXPECT_EQ(file::read(folder.path() / "saveData.store.damaged1"), before);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("no saveSlots")));
    SaveManager::loadAllSlots();
    SaveManager::saveToSlot(blockOf({4}), 0);
    // After the save the store has proper slots, so loading and saving again makes no second copy.
    EXPECT_FALSE(exists(folder.path() / "saveData.store.damaged2"));
}

TEST_F(SaveManagerTest, TheCopyOfADamagedSlotHoldsTheBytesThatWereReadBeforeTheStoreWasWritten) {
    // Another encoder may write a byte array's length in more bytes than it needs.
    Bytes stored = amf::encode(amf::Dictionary{{{"saveSlots", amf::Array{{blockOf({1, 2})}}}}});
    const auto length = std::ranges::search(stored, Bytes{0x0C, 2 << 1 | 1, 1, 2});
    ASSERT_FALSE(length.empty());
    // The length is written as 2 << 1 | 1 = 5. A leading 0x80 adds only zero bits and says that
    // another byte follows, so the block still reads as {1, 2}, but encoding it again would give
    // one byte less.
    stored.insert(length.begin() + 1, 0x80);
    folder.write("saveData.store", stored);

    EXPECT_EQ(SaveManager::loadFromSlot(0)->bytes, (Bytes{1, 2}));
    SaveManager::setAside("slot 0 is damaged");

    // The copy is there as soon as setAside() returns, without a save. It has to come from the
    // bytes as they were read, since one encoded from the loaded slots would lack the extra byte.
    EXPECT_EQ(file::read(folder.path() / "saveData.store.damaged1"), stored);
}

} // namespace
} // namespace pm
