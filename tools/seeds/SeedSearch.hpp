#pragma once

#include "tools/seeds/SeedTable.hpp"

#include <functional>

namespace pm::seeds {

/// Whether a seed may go into the table. It is asked from several threads at once.
using SeedTest = std::function<bool(Seed)>;

/// Told now and then how many entries the table has, and how many seeds that took.
using SearchProgress = std::function<void(int entries, int tried)>;

/// Whether the course of a seed passes the generator's checks.
[[nodiscard]] bool passesChecks(Seed seed);

/// A whole table: the fixed entries in their places, and between them seeds that pass the test, in the order found.
/// The same test always gives the same table, on any number of threads.
[[nodiscard]] std::vector<Seed> findTable(const SeedTest& test, int threads, const SearchProgress& progress);

} // namespace pm::seeds
