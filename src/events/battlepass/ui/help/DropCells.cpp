/*
 * Clones a cell template once per reward row under a common parent, and empties that parent again
 * while sparing the template, which may itself be one of its children.
 */
#include "events/battlepass/ui/help/DropCells.h"

#include <algorithm>

#include "shell/flights/UIDrop.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

std::vector<Core::Ref<UIDrop>> MakeDropCells(const Core::Ref<UIDrop>& cell, const Core::Ref<Stage::Node>& place,
                                             std::vector<UIDropData> rows) {
    std::vector<Core::Ref<UIDrop>> cells;
    if (!cell || !place) return cells;
    // Stable, so rows of equal weight keep their given order: weights 3, 1, 1 become the two 1s as
    // they came, then 3.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const UIDropData& a, const UIDropData& b) { return a.Weight < b.Weight; });
    for (const auto& row : rows) {
        auto node = cell->GetNode().Clone(place);
        if (!node) continue;
        node->SetActive(true);
        // A clone without a UIDrop is missing from the result, but ClearDropCells still finds it
        // among the children.
        if (auto made = node->GetComponent<UIDrop>()) {
            made->SetData(row, true);
            cells.push_back(made);
        }
    }
    return cells;
}

void ClearDropCells(const Core::Ref<UIDrop>& cell, const Core::Ref<Stage::Node>& place) {
    if (!place) return;
    for (const auto& child : place->Children())
        if (!cell || child.Get() != &cell->GetNode()) child->Destroy();
}

}  // namespace Quorlin::Game
