#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace Quorlin::Core {

/// Picks the item at a place in a priority order, falling back to the first earlier item that is
/// not completed yet when that one is done. The completed ids belong to the owner, who keeps
/// changing them; they are read live, never copied.
class PriorityOrderingAlgorithm {
public:
    using Item = std::pair<int, int>;  ///< (id, priority)
    using IsCompleted = std::function<bool(int id)>;

    PriorityOrderingAlgorithm(std::vector<Item> items, IsCompleted isCompleted)
        : _allItems(std::move(items)), _completedItemsReference(std::move(isCompleted)) {
        // Stable, so that items of equal priority keep the order they were given in.
        std::stable_sort(_allItems.begin(), _allItems.end(),
                         [](const Item& a, const Item& b) { return a.second < b.second; });
    }

    /// Any collection of ids (vector, set, list); it must outlive the algorithm.
    template <std::ranges::range Collection>
    PriorityOrderingAlgorithm(std::vector<Item> items, const Collection& completedIds)
        : PriorityOrderingAlgorithm(std::move(items), [&completedIds](int id) {
              return std::ranges::find(completedIds, id) != std::ranges::end(completedIds);
          }) {}

    /// The id at `order`; when that one is completed (or is `ignoreId`), the first earlier id that
    /// is not completed. Nothing past the end.
    std::optional<int> GetByOrder(int order, std::optional<int> ignoreId = std::nullopt) const {
        const auto id = GetIdByOrder(order);
        if (!id) return std::nullopt;
        if (order > 0 && (IsDone(*id) || ignoreId == id)) {
            for (int position = 0; position < order; ++position) {
                const int earlier = _allItems[static_cast<std::size_t>(position)].first;
                if (!IsDone(earlier)) return earlier;
            }
        }
        return id;
    }

    /// The id at a position of the sorted order, or nothing outside it.
    std::optional<int> GetIdByOrder(int position) const {
        if (position < 0 || static_cast<std::size_t>(position) >= _allItems.size()) return std::nullopt;
        return _allItems[static_cast<std::size_t>(position)].first;
    }

private:
    bool IsDone(int id) const { return _completedItemsReference && _completedItemsReference(id); }

    std::vector<Item> _allItems;
    IsCompleted _completedItemsReference;  ///< asks the owner's completed ids, live
};

}  // namespace Quorlin::Core
