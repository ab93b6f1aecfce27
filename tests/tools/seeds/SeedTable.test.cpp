/*
 * Checks the rules that a seed table must keep, and its text file. The form tests start from the
 * game's own table, which has no faults, and spoil one thing at a time. The file tests write and
 * read in a temporary folder and check that errors name the file and, for bad text, the line.
 */
#include "tools/seeds/SeedTable.hpp"

#include "app/game/LevelSeeds.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <numeric>

namespace pm::seeds {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(SeedTable, TheGamesTableHasTheRightForm) {
    EXPECT_THAT(faultsOfForm(levelSeeds()), IsEmpty());
}

TEST(SeedTable, EachFaultOfFormIsReported) {
    using Table = std::vector<Seed>;
    // Each change must break one rule and no other, since exactly one fault is expected. Most of
    // them touch index 50, away from the fixed entries at both ends. The last puts a hundred
    // neighbouring numbers in a row, which are in range and distinct but badly spread.
    const std::vector<std::pair<const char*, std::function<void(Table&)>>> cases = {
        {"11998 entries", [](Table& table) { table.erase(table.begin() + 50); }},
        {"repeated", [](Table& table) { table[50] = table[60]; }},
        {"smallest", [](Table& table) { table[50] = SMALLEST_SEED - 1; }},
        {"largest", [](Table& table) { table[50] = LARGEST_SEED + 1; }},
        {"first", [](Table& table) { std::swap(table[9], table[10]); }},
        {"last", [](Table& table) { std::swap(table[50], table.back()); }},
        {"evenly", [](Table& table) { std::iota(table.begin() + 50, table.begin() + 150, SMALLEST_SEED + 1); }},
    };
    for (const auto& [fault, spoil] : cases) {
        // A fresh copy for each case keeps one fault from carrying over to the next.
        Table table(levelSeeds().begin(), levelSeeds().end());
        spoil(table);
        EXPECT_THAT(faultsOfForm(table), ElementsAre(HasSubstr(fault)));
    }
}

TEST(SeedTable, IsReadAsItWasWritten) {
    const test::TempFolder folder;
    // Neither sorted nor of the right form, which shows that reading keeps the order and leaves
    // the form unchecked.
    const std::vector<Seed> table = {LARGEST_SEED, 1, 20};

    writeTable(folder.path() / "seeds.txt", table);

    EXPECT_EQ(readTable(folder.path() / "seeds.txt"), table);
}

TEST(SeedTable, FileErrorsNameTheFile) {
    const test::TempFolder folder;
    // The folder in between does not exist, so both reading and writing fail.
    const auto missing = folder.path() / "none" / "seeds.txt";
    EXPECT_THAT([&] { (void)readTable(missing); }, ThrowsMessage<std::runtime_error>(HasSubstr("seeds.txt")));
    EXPECT_THAT([&] { writeTable(missing, fixedSeeds()); }, ThrowsMessage<std::runtime_error>(HasSubstr("seeds.txt")));

    // The second line is at fault each time: a stray letter, nothing at all, and one more than the
    // largest signed 32-bit number.
    for (const char* text : {"1\n2x\n", "1\n\n3\n", "1\n2147483648\n"}) {
        folder.write("bad.txt", text);
        EXPECT_THAT([&] { (void)readTable(folder.path() / "bad.txt"); },
                    ThrowsMessage<std::runtime_error>(testing::ContainsRegex("Line 2 of .*bad.txt")))
            << text;
    }
}

} // namespace
} // namespace pm::seeds
