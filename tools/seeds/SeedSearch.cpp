/*
 * Fills the seed table by drawing pseudo-random candidates, testing them in parallel and accepting
 * the passing ones. Drawing and accepting happen on the calling thread, in draw order; the workers
 * only write each candidate's verdict. So neither the thread count nor their timing can change the
 * table.
 */
#include "tools/seeds/SeedSearch.hpp"

#include "app/game/CourseGenerator.hpp"
#include "tools/seeds/Parallel.hpp"

#include <random>
#include <set>

namespace pm::seeds {
namespace {

/// Candidates are drawn, and their results are taken, a batch at a time and in order, so threads decide nothing.
constexpr std::size_t BATCH_SIZE = 8192;

/// No slice takes more than its share, which leaves none with much less.
constexpr int SEEDS_PER_SLICE = (TABLE_SIZE + SLICES - 1) / SLICES;

/// The entries so far, fixed and found.
class Entries {
public:
    Entries() {
        for (const Seed seed : fixedSeeds()) {
            reserve(seed);
        }
    }

    [[nodiscard]] int count() const { return static_cast<int>(_all.size()); }
    [[nodiscard]] bool isFull() const { return count() == TABLE_SIZE; }

    // Keeps found seeds strictly between the two fixed extremes, as `faultsOfForm` requires. The
    // range is tested before `sliceOf` gives an array index. With 750 seeds a slice, 16 slices
    // hold 12000, one more than the table, so a full table leaves no slice below 749.
    [[nodiscard]] bool hasRoomFor(Seed seed) const {
        return !isFull() && seed > SMALLEST_SEED && seed < LARGEST_SEED && _perSlice[sliceOf(seed)] < SEEDS_PER_SLICE &&
               !_all.contains(seed);
    }

    void add(Seed seed) {
        reserve(seed);
        _found.push_back(seed);
    }

    // Ten first seeds, 11986 found ones and three closing ones make 11999. `LAST_SEED` has to stay
    // at the end.
    [[nodiscard]] std::vector<Seed> table() const {
        std::vector<Seed> table(FIRST_SEEDS.begin(), FIRST_SEEDS.end());
        table.insert(table.end(), _found.begin(), _found.end());
        table.insert(table.end(), {LARGEST_SEED, SMALLEST_SEED, LAST_SEED});
        return table;
    }

private:
    void reserve(Seed seed) {
        _all.insert(seed);
        ++_perSlice[sliceOf(seed)];
    }

    std::set<Seed> _all;
    std::vector<Seed> _found;
    std::array<int, SLICES> _perSlice{};
};

struct Candidate {
    Seed seed = 0;
    bool hasPassed = false;
};

// Needs a table that is not full, or no candidate would ever fit and the loop would not end. The
// same seed may occur twice in a batch.
std::vector<Candidate> drawBatch(std::mt19937& generator, const Entries& entries) {
    std::vector<Candidate> batch;
    while (batch.size() < BATCH_SIZE) {
        // Dropping one of the 32 bits leaves a number that fits a `Seed` without a sign.
        const auto seed = static_cast<Seed>(generator() >> 1);
        if (entries.hasRoomFor(seed)) {
            batch.push_back({seed});
        }
    }
    return batch;
}

} // namespace

bool passesChecks(Seed seed) {
    thread_local CourseGenerator generator;
    generator.generate(seed, true);
    return generator.isFinished();
}

std::vector<Seed> findTable(const SeedTest& test, int threads, const SearchProgress& progress) {
    std::mt19937 generator; // The standard fixes its sequence.
    Entries entries;
    int tried = 0;
    while (!entries.isFull()) {
        std::vector<Candidate> batch = drawBatch(generator, entries);
        forEachInParallel(batch.size(), threads, [&](std::size_t i) { batch[i].hasPassed = test(batch[i].seed); });
        for (const Candidate& candidate : batch) {
            // Asked again because earlier candidates of this batch may have filled the slice or
            // been the same seed.
            if (candidate.hasPassed && entries.hasRoomFor(candidate.seed)) {
                entries.add(candidate.seed);
            }
        }
        tried += static_cast<int>(batch.size());
        progress(entries.count(), tried);
    }
    return entries.table();
}

} // namespace pm::seeds
