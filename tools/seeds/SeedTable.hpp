#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// The form of the level seed table, and its file: one seed a line.

namespace pm::seeds {

using Seed = std::int32_t;

constexpr int TABLE_SIZE = 11999;
constexpr Seed SMALLEST_SEED = 176936;
constexpr Seed LARGEST_SEED = 2147215754;
constexpr Seed LAST_SEED = 349290899;
constexpr std::array<Seed, 10> FIRST_SEEDS = {1342178147, 1518353492, 1329986235, 245509696, 111316102,
                                              883803613,  1552075314, 129051135,  465637415, 1068567035};

/// The table is spread evenly over this many equal slices of the positive 32-bit numbers.
constexpr int SLICES = 16;

[[nodiscard]] int sliceOf(Seed seed);

/// The entries named above. They belong to the table whether or not their courses pass the checks.
[[nodiscard]] std::vector<Seed> fixedSeeds();

/// What is wrong with a table's size, fixed entries and spread, a line for each fault. It builds no course.
[[nodiscard]] std::vector<std::string> faultsOfForm(std::span<const Seed> table);

/// Both throw `std::runtime_error`, which names the file.
[[nodiscard]] std::vector<Seed> readTable(const std::filesystem::path& file);
void writeTable(const std::filesystem::path& file, std::span<const Seed> table);

} // namespace pm::seeds
