#pragma once

#include <cstddef>
#include <functional>

namespace Quorlin::Game::Pack {

/// Runs work(i) for i in [0, count) on up to `jobs` threads and waits. The first exception
/// (by lowest index, so the report is stable) is rethrown after all threads have stopped.
void ParallelFor(std::size_t count, int jobs, const std::function<void(std::size_t)>& work);

}  // namespace Quorlin::Game::Pack
