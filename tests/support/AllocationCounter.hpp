#pragma once

#include <cstddef>

namespace pm::test {

/// Counts the heap allocations that this thread has made since the counter was constructed:
/// those of `operator new`, and under AddressSanitizer those of `malloc` as well.
class AllocationCounter {
public:
    AllocationCounter();

    [[nodiscard]] std::size_t count() const;

private:
    std::size_t _start;
};

/// What the whole process has allocated and not freed.
[[nodiscard]] std::size_t heapBytesInUse();

} // namespace pm::test
