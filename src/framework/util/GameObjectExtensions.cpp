/*
 * Hands the path question on to Extensions and spreads one layer value over a subtree by
 * recursion, a node before its children.
 */
#include "framework/util/GameObjectExtensions.h"

#include "framework/util/Extensions.h"
#include "stage/scene/Node.h"

namespace Quorlin::Core {

std::string GameObjectExtensions::GetPath(const Stage::Node& go) { return Extensions::GetScenePath(go); }

void GameObjectExtensions::SetAllChildLayer(Stage::Node& go, int layer) {
    go.SetLayer(layer);
    for (const auto& child : go.Children()) SetAllChildLayer(*child, layer);
}

}  // namespace Quorlin::Core
