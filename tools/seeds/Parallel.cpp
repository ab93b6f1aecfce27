/*
 * Shares out indices through one atomic counter, so that a thread which draws quick work simply
 * takes more of it.
 */
#include "tools/seeds/Parallel.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace pm::seeds {

int defaultThreadCount() {
    // The library may answer 0 when it cannot tell the number.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void forEachInParallel(std::size_t count, int threads, const std::function<void(std::size_t index)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };

    std::vector<std::future<void>> workers(threads);
    std::ranges::generate(workers, [&] { return std::async(std::launch::async, takeTurns); });
    for (auto& worker : workers) {
        // Rethrows a worker's exception; the other futures then wait for their threads as they are
        // destroyed, while the counter still exists.
        worker.get();
    }
}

} // namespace pm::seeds
