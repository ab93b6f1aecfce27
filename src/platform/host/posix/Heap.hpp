#pragma once

namespace pm::heap {

/// Has the allocator keep large blocks that are freed, where it would hand them back to the system.
/// Loading decodes one atlas page after another, and touching fresh memory for each costs more than the decoding.
void reuseLargeBlocks();

} // namespace pm::heap
