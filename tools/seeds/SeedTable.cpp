/*
 * Defines what a valid seed table looks like, and moves tables to and from text files. Reading
 * checks only that each line is a number; the size, the fixed entries and the spread are left to
 * `faultsOfForm`. That check and the search share `sliceOf`, so they agree on where a seed
 * belongs.
 */
#include "tools/seeds/SeedTable.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <set>
#include <stdexcept>

namespace pm::seeds {
namespace {

// Both limits are allowed counts; an even share would be about 750.
constexpr int MIN_SEEDS_PER_SLICE = 716;
constexpr int MAX_SEEDS_PER_SLICE = 790;

bool isSpreadEvenly(std::span<const Seed> table) {
    for (int slice = 0; slice < SLICES; ++slice) {
        const auto count = std::ranges::count(table, slice, sliceOf);
        if (count < MIN_SEEDS_PER_SLICE || count > MAX_SEEDS_PER_SLICE) {
            return false;
        }
    }
    return true;
}

} // namespace

int sliceOf(Seed seed) {
    // The divisor is 134217727 + 1 = 2^27. Without the 1, the largest `Seed` would land in slice
    // 16, past the last one, 15. Seeds must not be negative.
    return seed / (std::numeric_limits<Seed>::max() / SLICES + 1);
}

std::vector<Seed> fixedSeeds() {
    std::vector<Seed> seeds = {SMALLEST_SEED, LARGEST_SEED, LAST_SEED};
    seeds.insert(seeds.begin(), FIRST_SEEDS.begin(), FIRST_SEEDS.end());
    return seeds;
}

std::vector<std::string> faultsOfForm(std::span<const Seed> table) {
    // Returns at once, because the checks below take the first ten entries and the last one for
    // granted.
    if (table.size() != TABLE_SIZE) {
        return {"The table has " + std::to_string(table.size()) + " entries, not " + std::to_string(TABLE_SIZE)};
    }

    std::vector<std::string> faults;
    const auto require = [&](bool holds, const char* fault) {
        if (!holds) {
            faults.emplace_back(fault);
        }
    };
    // The set serves three checks: its size shows repeats, and its ends are the extremes.
    const std::set<Seed> sorted(table.begin(), table.end());
    require(sorted.size() == table.size(), "An entry is repeated");
    require(*sorted.begin() == SMALLEST_SEED, "The smallest entry is not the fixed one");
    require(*sorted.rbegin() == LARGEST_SEED, "The largest entry is not the fixed one");
    require(std::ranges::equal(table.first(FIRST_SEEDS.size()), FIRST_SEEDS),
            "The first entries are not the fixed ones");
    require(table.back() == LAST_SEED, "The last entry is not the fixed one");
    require(isSpreadEvenly(table), "The entries are not spread evenly");
    return faults;
}

std::vector<Seed> readTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("Cannot read " + file.string());
    }

    std::vector<Seed> table;
    for (std::string line; std::getline(in, line);) {
        const char* const end = line.data() + line.size();
        // Parses straight into a new last entry, so on failure the table's size is the line's
        // number, counted from 1. The whole line must be used up: an empty line or a trailing
        // space is refused, and so is 2147483648, which overflows.
        const auto result = std::from_chars(line.data(), end, table.emplace_back());
        if (result.ec != std::errc() || result.ptr != end) {
            throw std::runtime_error("Line " + std::to_string(table.size()) + " of " + file.string() +
                                     " is not a seed");
        }
    }
    return table;
}

void writeTable(const std::filesystem::path& file, std::span<const Seed> table) {
    std::ofstream out(file);
    for (const Seed seed : table) {
        out << seed << '\n';
    }
    // Flushing brings out errors still held in the buffer; a file that did not open is caught here
    // too.
    if (!out.flush()) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

} // namespace pm::seeds
