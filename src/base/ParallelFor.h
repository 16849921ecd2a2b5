#pragma once

#include <cstddef>
#include <functional>

namespace Quorlin::Core {

/// Runs `body(i)` for every i in [0, count) on a pool of worker threads shared by the process, the
/// calling thread taking its share too, and returns once every call has returned. Any thread may
/// call it, a pool worker included: the caller never waits for a worker to come free, so nested and
/// concurrent calls cannot stall. The first exception a call throws is thrown again here, after
/// the other calls have run. Calls for one index run once each, in no given order.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

/// The pool's threads besides the caller: one fewer than the cores, at most kParallelWorkers.
std::size_t ParallelWorkers();

inline constexpr std::size_t kParallelWorkers = 7;

}  // namespace Quorlin::Core
