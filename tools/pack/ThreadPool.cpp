/*
 * Spreads indexed work over threads that draw from one shared atomic counter, so a slow item does
 * not hold up the others.
 */
#include "pack/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Quorlin::Game::Pack {

void ParallelFor(std::size_t count, int jobs, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::size_t failedAt = count;
    std::exception_ptr failure;
    auto run = [&] {
        // A failure does not stop the counter: every index still runs, which makes the lowest
        // failing index the same on each run.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                std::lock_guard lock(mutex);
                if (i < failedAt) failedAt = i, failure = std::current_exception();
            }
        }
    };
    const auto threads = static_cast<std::size_t>(std::clamp(jobs, 1, 64));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is a worker too.
    for (std::size_t t = 1; t < std::min(threads, count); ++t) pool.emplace_back(run);
    run();
    for (auto& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Quorlin::Game::Pack
