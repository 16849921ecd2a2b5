#pragma once

#include <cstddef>
#include <utility>

#include "base/Random.h"

namespace Quorlin::Core {

/// Shuffles with the process's random source, never with a round's seeded generator, so a
/// shuffle made here does not replay.
class RandomUtil {
public:
    /// Fisher-Yates in place over anything with size() and operator[].
    template <class List>
    static void ShuffleList(List& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int j = Random::Range(0, n);
            --n;
            if (j != n) {
                using std::swap;
                swap(list[static_cast<std::size_t>(n)], list[static_cast<std::size_t>(j)]);
            }
        }
    }
};

}  // namespace Quorlin::Core
