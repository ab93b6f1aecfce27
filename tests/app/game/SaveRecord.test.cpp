#include "app/game/SaveRecord.hpp"

#include "framework/utils/CryptInt.hpp"
#include "platform/amf/Amf.hpp"

#include <gtest/gtest.h>

namespace pm {
namespace {

constexpr SaveRecord DEFAULTS{0, 1, 3, false};
constexpr SaveRecord SAVED{12, 2, 5, true};
constexpr std::size_t ITEM_BYTES = 37;

SaveRecord readOverDefaults(Bytes bytes) {
    ByteArray block{std::move(bytes)};
    SaveRecord record = DEFAULTS;
    record.read(block);
    return record;
}

struct SaveRecordTest : testing::Test {
    SaveRecordTest() { CryptInt::registerClass(); }
};

TEST_F(SaveRecordTest, RecordCutAnywhereKeepsTheDefaultsOfWhatIsMissing) {
    const Bytes whole = SAVED.write()->bytes;
    ASSERT_EQ(whole.size(), 3 * ITEM_BYTES + 1);
    EXPECT_EQ(readOverDefaults(whole), SAVED);

    const SaveRecord byWholeItems[] = {DEFAULTS, {12, 1, 3, false}, {12, 2, 3, false}, {12, 2, 5, false}};
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_EQ(readOverDefaults({whole.begin(), whole.begin() + length}), byWholeItems[length / ITEM_BYTES])
            << length << " bytes";
    }
}

TEST_F(SaveRecordTest, ItemsAfterOneOfAnotherKindAreStillRead) {
    const Bytes whole = SAVED.write()->bytes;
    Bytes bytes = amf::encode("not a number");
    bytes.insert(bytes.end(), whole.begin() + ITEM_BYTES, whole.end());
    EXPECT_EQ(readOverDefaults(bytes), (SaveRecord{0, 2, 5, true}));
}

} // namespace
} // namespace pm
