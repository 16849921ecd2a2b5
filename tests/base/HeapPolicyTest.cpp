#include "base/HeapPolicy.h"

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace Quorlin::Core {
namespace {

struct WorkerBurst {
    const char* what;
    std::size_t blockBytes;
    int blocks;
    bool oneFreedFirst;  // a block of the same size allocated and freed before the burst
};

// A worker's burst of blocks, all freed before it goes idle (a bundle read, a page decoded): once
// the game's trim has run, the allocator keeps little of it free, in the worker's heap or any other.
TEST(HeapPolicyTest, AWorkersFreedBurstIsGivenBack) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the thresholds are glibc's";
#else
    KeepFreedMemoryLow();
    // Three asset workers that each kept a few megabytes would hold a tenth of the home screen's
    // memory; a megabyte and a half each is what is allowed.
    constexpr std::size_t kLittle = std::size_t{3} << 19;
    const WorkerBurst bursts[] = {
        {"7 MB in blocks of 64 KB", 64 << 10, 7 * 16, false},
        {"6 MB in blocks of half the mapping threshold", kOwnMappingFromBytes / 2, 12, false},
        // A freed large block must not raise the size from which blocks get mappings of their own:
        // the next ones of its size would come from the heap and stay there.
        {"large blocks after one was freed", 4 * kOwnMappingFromBytes, 2, true},
    };
    for (const auto& burst : bursts) {
        const std::size_t freeBefore = HeapFreeBytes();
        std::thread([&] {
            if (burst.oneFreedFirst) {
                std::vector<void*> first{std::malloc(burst.blockBytes)};
                std::memset(first.front(), 1, burst.blockBytes);
                std::free(first.front());
            }
            std::vector<void*> blocks;
            for (int i = 0; i < burst.blocks; ++i) {
                blocks.push_back(std::malloc(burst.blockBytes));
                std::memset(blocks.back(), 1, burst.blockBytes);
            }
            for (void* block : blocks) std::free(block);
        }).join();
        ::malloc_trim(0);
        const std::size_t freeAfter = HeapFreeBytes();
        const std::size_t kept = freeAfter > freeBefore ? freeAfter - freeBefore : 0;
        EXPECT_LE(kept, kLittle) << burst.what << ": " << burst.blocks << " blocks of " << burst.blockBytes << " bytes";
    }
#endif
}

}  // namespace
}  // namespace Quorlin::Core
