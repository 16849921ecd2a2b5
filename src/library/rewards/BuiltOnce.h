#pragma once

#include <optional>

namespace Quorlin::Game {

/// A record's reward set or price, built from its stored records on first use and kept. A build
/// that throws (a drop kind that sets refuse) keeps nothing, so the next use throws again.
template <class T, class Records>
const T& BuiltOnce(std::optional<T>& cache, const Records& records) {
    if (!cache) cache.emplace(records);
    return *cache;
}

}  // namespace Quorlin::Game
