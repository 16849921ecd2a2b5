#include "base/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quorlin::Core {
namespace {

std::vector<int> Runs(const std::vector<std::atomic<int>>& counts) {
    std::vector<int> runs;
    runs.reserve(counts.size());
    for (const auto& count : counts) runs.push_back(count.load());
    return runs;
}

TEST(ParallelForTest, RunsEveryIndexOnce) {
    for (std::size_t count : {0u, 1u, 2u, 7u, 1000u}) {
        std::vector<std::atomic<int>> counts(count);
        ParallelFor(count, [&](std::size_t i) { ++counts[i]; });
        EXPECT_EQ(Runs(counts), std::vector<int>(count, 1)) << count << " indices";
    }
}

// A body that itself runs a ParallelFor (a page's bands decoded on a worker that decodes pages
// side by side) and several callers at once all finish, each index once.
TEST(ParallelForTest, NestedAndConcurrentCallsFinish) {
    constexpr std::size_t kOuter = 9, kInner = 13, kCallers = 4;
    std::vector<std::atomic<int>> counts(kCallers * kOuter * kInner);
    std::vector<std::thread> callers;
    for (std::size_t c = 0; c < kCallers; ++c)
        callers.emplace_back([&, c] {
            ParallelFor(kOuter, [&](std::size_t i) {
                ParallelFor(kInner, [&](std::size_t j) { ++counts[(c * kOuter + i) * kInner + j]; });
            });
        });
    for (auto& caller : callers) caller.join();
    EXPECT_EQ(Runs(counts), std::vector<int>(counts.size(), 1));
}

TEST(ParallelForTest, AFailureIsThrownAfterTheOtherIndicesRan) {
    for (std::size_t count : {1u, 50u}) {
        std::vector<std::atomic<int>> counts(count);
        EXPECT_THROW(ParallelFor(count,
                                 [&](std::size_t i) {
                                     ++counts[i];
                                     if (i == count / 2) throw std::runtime_error("band");
                                 }),
                     std::runtime_error);
        EXPECT_EQ(Runs(counts), std::vector<int>(count, 1)) << count << " indices";
    }
}

// The failure a worker threw is the caller's once it is thrown again: the caller reads it and lets it
// go while the workers go on to other work, and none of them still holds it then. (The thread
// checker of the tsan preset sees a worker that frees it after the caller has read it.)
TEST(ParallelForTest, AFailureThrownOnAWorkerIsTheCallersAlone) {
    std::size_t caught = 0;
    for (int round = 0; round < 500; ++round) {
        try {
            ParallelFor(8, [](std::size_t i) { throw std::runtime_error("band " + std::to_string(i) + " is broken"); });
        } catch (const std::runtime_error& failure) {
            const std::string what = failure.what();
            caught += what.starts_with("band ") && what.ends_with(" is broken");
        }
    }
    EXPECT_EQ(caught, 500u);
}

}  // namespace
}  // namespace Quorlin::Core
