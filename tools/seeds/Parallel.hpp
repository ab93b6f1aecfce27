#pragma once

#include <cstddef>
#include <functional>

namespace pm::seeds {

/// One for each core.
[[nodiscard]] int defaultThreadCount();

/// Calls `work` once with every index below `count`, in no order and from several threads, and waits for the end.
/// An exception from `work` is thrown on to the caller.
void forEachInParallel(std::size_t count, int threads, const std::function<void(std::size_t index)>& work);

} // namespace pm::seeds
