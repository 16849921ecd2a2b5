#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorlin::Stage {

/// The project's sorting layers, drawn in list order. "Default" always exists.
class SortingLayers {
public:
    /// Replaces the list; "Default" is added at the front when absent.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    /// The layer's sort value (its position in the list); an unknown name logs an error and gives Default's.
    static int ValueOf(std::string_view name);
    /// Bumped by Set, so cached values can be refreshed.
    static int Version();
};

}  // namespace Quorlin::Stage
