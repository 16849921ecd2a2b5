#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// Lookups of cutscene paths ("Rooms/LivingRoom_1/Sofa") in the live scenes.
struct ScenePaths {
    static std::vector<std::string> Split(std::string_view path);
    static std::string Join(const std::vector<std::string>& parts, std::size_t from = 0, std::size_t count = ~0u);
    /// The first active object of that name: a root of a loaded scene first, then any active
    /// object below the roots.
    static Core::Ref<Stage::Node> FindActiveByName(std::string_view name);
    /// An active object by path: its first name as FindActiveByName, the rest as children.
    static Core::Ref<Stage::Node> FindActive(std::string_view path);
    /// A direct child by name.
    static Core::Ref<Stage::Node> Child(const Stage::Node& parent, std::string_view name);
};

}  // namespace Quorlin::Game
