#pragma once

#include <string>

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Core {

/// Helpers over a node and its subtree: its path, and one render layer for all of it.
class GameObjectExtensions {
public:
    /// The same path as Extensions::GetScenePath.
    static std::string GetPath(const Stage::Node& go);
    /// Sets the layer of `go`, then of each child in order, depth first, down the whole subtree.
    static void SetAllChildLayer(Stage::Node& go, int layer);
};

}  // namespace Quorlin::Core
