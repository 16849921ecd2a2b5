#include "base/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Quorlin::Core {

void KeepFreedMemoryLow() {
#if defined(__GLIBC__)
    // Left to itself the allocator raises its threshold for a mapping of its own to the largest
    // block freed, so that later decoded pages (large buffers that live for a moment) come from a
    // heap and stay with the process after they are freed. Fixing it also fixes the threshold for
    // giving a heap's free top back, which would otherwise stay at 128 KB: small enough that a
    // frame's short-lived blocks were given back and faulted in again frame after frame. The asset
    // and decode workers' heaps keep their free top below that threshold after each burst of work,
    // and no trim reaches it, so it is kept at 1 MB: at 8 MB the three asset workers held some 20 MB.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingFromBytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kFreeKeptAtHeapTop));
#endif
}

std::size_t HeapFreeBytes() {
#if defined(__GLIBC__)
    return ::mallinfo2().fordblks;
#else
    return 0;
#endif
}

}  // namespace Quorlin::Core
