#include "support/AllocationCounter.hpp"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

#if defined(__SANITIZE_ADDRESS__)
#define PM_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PM_ADDRESS_SANITIZER
#endif
#endif

#ifdef PM_ADDRESS_SANITIZER

// The sanitizer keeps its own operators, with all their checks, and reports each allocation here, `malloc`'s too.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++allocations;
}

// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t pm::test::heapBytesInUse() {
    return __sanitizer_get_current_allocated_bytes();
}

#else

std::size_t pm::test::heapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The array and non-throwing forms go through these.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

#endif

namespace pm::test {

AllocationCounter::AllocationCounter() : _start(allocations) {}

std::size_t AllocationCounter::count() const {
    return allocations - _start;
}

} // namespace pm::test
