#include "framework/util/Extensions.h"

#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Core {
namespace {

using Stage::Node;

bool IsLive(const Node& node) { return !node.IsGone(); }

Ref<Node> FindActive(const Node& node, std::string_view name) {
    if (!IsLive(node) || !node.ActiveInHierarchy()) return {};
    if (node.Name() == name) return Ref<Node>(const_cast<Node*>(&node));
    for (const auto& child : node.Children())
        if (auto found = FindActive(*child, name)) return found;
    return {};
}

/// An active node with the name anywhere in the world's scenes, depth first in scene order.
Ref<Node> FindActiveInWorld(std::string_view name) {
    for (const auto& scene : Stage::World::Instance().Scenes()) {
        if (!scene) continue;
        for (const auto& root : scene->Roots())
            if (auto found = FindActive(*root, name)) return found;
    }
    return {};
}

Ref<Node> ChildNamed(const Node& parent, std::string_view name) {
    for (const auto& child : parent.Children())
        if (IsLive(*child) && child->Name() == name) return Ref<Node>(child);
    return {};
}

void CollectActive(const Node& node, std::string_view name, std::vector<Ref<Node>>& found) {
    if (!IsLive(node) || !node.ActiveInHierarchy()) return;
    if (node.Name() == name) found.emplace_back(const_cast<Node*>(&node));
    for (const auto& child : node.Children()) CollectActive(*child, name, found);
}

std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

std::string Extensions::GetScenePath(const Stage::Node& go) { return go.Path(); }

std::string Extensions::After(std::string_view value, std::string_view a) {
    std::size_t at = value.rfind(a);
    if (at == std::string_view::npos) return {};
    return std::string(value.substr(at + a.size()));
}

std::optional<std::vector<Ref<Stage::Node>>> Extensions::FindTransformInScene(std::string_view objectScenePath) {
    const auto parts = SplitKeepingEmpty(objectScenePath, '/');
    const std::string tail = After(objectScenePath, "*");
    if (parts.size() <= 1) return std::nullopt;

    Ref<Node> current;
    for (auto part : parts) {
        if (!current) {
            current = FindActiveInWorld(part);
        } else if (auto child = ChildNamed(*current, part)) {
            current = child;
        }
    }
    if (tail.empty()) return std::vector<Ref<Node>>{current};
    if (!current) return std::nullopt;
    std::vector<Ref<Node>> found;
    CollectActive(*current, tail, found);
    if (found.empty()) return std::nullopt;
    return found;
}

}  // namespace Quorlin::Core
