/*
 * Checks how a saved record is read back when its bytes are cut short, altered or of another type.
 * Records are written with known values, damaged and read over the defaults, so a field that could
 * not be read shows its default. Reading also returns a description of the damage, if there is
 * any.
 */
#include "app/game/SaveRecord.hpp"

#include "framework/utils/CryptInt.hpp"
#include "platform/amf/Amf.hpp"

#include <gmock/gmock.h>

namespace pm {
namespace {

constexpr SaveRecord DEFAULTS{0, 1, 3, false};
constexpr SaveRecord SAVED{12, 2, 5, true};
// The first three fields take 37 bytes each and the flag takes one, 112 in all.
constexpr std::size_t ITEM_BYTES = 37;

SaveRecord readOverDefaults(Bytes bytes, std::optional<std::string>* damage = nullptr) {
    ByteArray block{std::move(bytes)};
    SaveRecord record = DEFAULTS;
    const std::optional<std::string> found = record.read(block);
    if (damage) {
        *damage = found;
    }
    return record;
}

struct SaveRecordTest : testing::Test {
    // Registers the class before a test writes or reads a record.
    SaveRecordTest() { CryptInt::registerClass(); }
};

TEST_F(SaveRecordTest, RecordCutAnywhereKeepsTheDefaultsOfWhatIsMissing) {
    const Bytes whole = SAVED.write()->bytes;
    ASSERT_EQ(whole.size(), 3 * ITEM_BYTES + 1);
    EXPECT_EQ(readOverDefaults(whole), SAVED);

    // Indexed by the number of whole items left: a cut at 80 bytes leaves 80 / 37 = 2, so the
    // third field keeps its default.
    const SaveRecord byWholeItems[] = {DEFAULTS, {12, 1, 3, false}, {12, 2, 3, false}, {12, 2, 5, false}};
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        std::optional<std::string> damage;
        const SaveRecord record = readOverDefaults({whole.begin(), whole.begin() + length}, &damage);
        // The full length would also pick the last entry, 112 / 37 = 3, although its flag has been
        // read.
        if (length < whole.size()) {
            EXPECT_EQ(record, byWholeItems[length / ITEM_BYTES]) << length << " bytes";
        }
        // A cut between items loses nothing that could be kept. One inside an item leaves a part worth keeping.
        EXPECT_EQ(damage.has_value(), length % ITEM_BYTES != 0 && length < 3 * ITEM_BYTES) << length << " bytes";
    }
}

TEST_F(SaveRecordTest, AnItemThatIsThereButCannotBeReadIsNamed) {
    const Bytes whole = SAVED.write()->bytes;
    const auto changed = [&whole](std::size_t at, std::uint8_t byte) {
        Bytes bytes = whole;
        bytes.at(at) = byte;
        return bytes;
    };
    // In an AMF3 object the marker, the traits and the name's length come before the first letter
    // of the alias.
    const std::size_t aliasLetter = 3;
    const std::size_t secondItem = ITEM_BYTES;
    struct Case {
        const char* what;
        Bytes bytes;
        const char* damage;
        // Items before the damaged one keep their saved values, so the score is lost in the first
        // case alone.
        int bestScore;
    };
    const Case cases[] = {
        {"a misspelt alias", changed(aliasLetter, 'x'), "the best score", 0},
        {"a marker of another kind", changed(secondItem, 0x06), "the advert mode", 12},
        {"an unknown marker", changed(2 * ITEM_BYTES, 0x7F), "the rate-prompt mode", 12},
    };
    for (const auto& [what, bytes, damage, bestScore] : cases) {
        std::optional<std::string> found;
        EXPECT_EQ(readOverDefaults(bytes, &found).bestScore, bestScore) << what;
        EXPECT_THAT(found, testing::Optional(testing::StartsWith(damage))) << what;
    }
}

TEST_F(SaveRecordTest, ItemsAfterOneOfAnotherKindAreStillRead) {
    const Bytes whole = SAVED.write()->bytes;
    // A string is a complete value, so the reader can step over it and find the next item.
    Bytes bytes = amf::encode("not a number");
    bytes.insert(bytes.end(), whole.begin() + ITEM_BYTES, whole.end());
    EXPECT_EQ(readOverDefaults(bytes), (SaveRecord{0, 2, 5, true}));
}

} // namespace
} // namespace pm
