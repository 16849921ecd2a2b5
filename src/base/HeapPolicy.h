#pragma once

#include <cstddef>

namespace Quorlin::Core {

/// Blocks from this size up get a mapping of their own, given back to the system when freed.
inline constexpr std::size_t kOwnMappingFromBytes = std::size_t{1} << 20;

/// The free memory a heap keeps at its top before it gives the rest back. It holds for every
/// thread's heap alike, and a trim (malloc_trim) gives back the free top of the main heap only: each
/// worker that once held more than this keeps up to this much resident for good.
inline constexpr std::size_t kFreeKeptAtHeapTop = std::size_t{1} << 20;

/// Sets the allocator's thresholds to the two above (glibc; elsewhere it does nothing). Called at
/// start, before the workers allocate, and safe to call again.
void KeepFreedMemoryLow();

/// The bytes the allocator holds free over all its heaps (0 where it cannot tell).
std::size_t HeapFreeBytes();

}  // namespace Quorlin::Core
