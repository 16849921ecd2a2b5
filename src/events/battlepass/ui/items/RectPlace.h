#pragma once

#include "base/Ref.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

/// The anchored position that puts a rectangle's pivot at a local x or y: a rectangle keeps its
/// place through its anchored position, which the layout applies again at every refresh.
inline float AnchoredForLocal(const Stage::Node& node, int axis, float local) {
    auto rect = node.GetComponent<Stage::RectTransform>();
    if (!rect) return local;
    // The node's place must be the one its anchored position gives under its parent's size now.
    rect->Refresh();
    return rect->AnchoredPosition()[axis] + (local - node.LocalPosition()[axis]);
}

/// Moves the node's pivot to a local x or y, through its anchored position when it has a rectangle.
inline void SetLocalAxis(const Core::Ref<Stage::Node>& node, int axis, float local) {
    if (!node) return;
    if (auto rect = node->GetComponent<Stage::RectTransform>()) {
        auto anchored = rect->AnchoredPosition();
        anchored[axis] = AnchoredForLocal(*node, axis, local);
        rect->SetAnchoredPosition(anchored);
        rect->Refresh();
        return;
    }
    auto position = node->LocalPosition();
    position[axis] = local;
    node->SetLocalPosition(position);
}

}  // namespace Quorlin::Game
