#pragma once

#include <vector>

namespace Quorlin::Game::HUDDebug {

/// Shifts a list by one place in place, the vacated place getting the element type's default value.
class ListExtQZ {
public:
    /// Every element one place towards the front: the first is dropped, the last place gets T{}.
    template <class T>
    static void ShiftLeft(std::vector<T>& list) {
        const std::vector<T> before(list);
        if (before.empty()) return;
        for (std::size_t i = 0; i + 1 < before.size(); ++i) list[i] = before[i + 1];
        list.back() = T{};
    }

    /// Every element one place towards the back: the last is dropped, the first place gets T{}.
    template <class T>
    static void ShiftRight(std::vector<T>& list) {
        const std::vector<T> before(list);
        if (before.empty()) return;
        for (std::size_t i = 1; i < before.size(); ++i) list[i] = before[i - 1];
        list.front() = T{};
    }
};

}  // namespace Quorlin::Game::HUDDebug
