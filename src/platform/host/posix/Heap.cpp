/*
 * Raises glibc's mmap threshold to 32 MiB and its trim threshold to 64 MiB.
 */
#include "platform/host/posix/Heap.hpp"

#include <malloc.h>

namespace pm::heap {

void reuseLargeBlocks() {
#ifdef __GLIBC__
    constexpr int LARGEST_BLOCK_BYTES = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGEST_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, 2 * LARGEST_BLOCK_BYTES);
#endif
}

} // namespace pm::heap
