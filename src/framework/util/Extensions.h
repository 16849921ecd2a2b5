#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Core {

/// Slash-separated scene paths: the path of a node, and finding nodes by such a path, with an
/// optional wildcard tail. The content library names decor objects this way.
class Extensions {
public:
    /// The names from the scene root down to `go`, joined with "/"; a root's path is its name.
    static std::string GetScenePath(const Stage::Node& go);

    /// Walks the parts of `objectScenePath`: the first part that names an active node anywhere
    /// in the world starts the walk, and each later part moves to the child of that name. A part
    /// that is not found is skipped and the walk goes on (the wildcard relies on it). Without a
    /// "*" the result is the one node reached (an empty Ref when none). With "*Name" at the end,
    /// every active node named Name at or below the node reached; none when there are none.
    /// A path without "/" gives none.
    static std::optional<std::vector<Ref<Stage::Node>>> FindTransformInScene(std::string_view objectScenePath);

    /// The text after the last `a` in `value`; empty when `a` is missing or ends `value`.
    static std::string After(std::string_view value, std::string_view a);
};

}  // namespace Quorlin::Core
