/*
 * Resolves slash-separated paths against the loaded scenes, keeping no state between calls.
 * FindActive splits the path, looks up the first name through FindActiveByName and walks down one
 * level per further name through Child; a step that finds nothing gives an empty ref.
 */
#include "location/cutscenes/ScenePaths.h"

#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game {

// The result has at least one element, which FindActive relies on when it takes the front: "a/"
// gives "a" and an empty part, "" gives one empty part.
std::vector<std::string> ScenePaths::Split(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto end = slash == std::string_view::npos ? path.size() : slash;
        parts.emplace_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

std::string ScenePaths::Join(const std::vector<std::string>& parts, std::size_t from, std::size_t count) {
    std::string joined;
    // Comparing `i - from` avoids the sum `from + count`, which could wrap with a huge count.
    for (std::size_t i = from; i < parts.size() && i - from < count; ++i) {
        if (i > from) joined += '/';
        joined += parts[i];
    }
    return joined;
}

Core::Ref<Stage::Node> ScenePaths::FindActiveByName(std::string_view name) {
    const auto scenes = Stage::World::Instance().Scenes();
    for (const auto& scene : scenes) {
        if (!scene || scene->IsUnloading()) continue;
        for (const auto& root : scene->Roots())
            if (!root->IsGone() && root->ActiveInHierarchy() && root->Name() == name) return root;
    }
    // A second pass, so that a root in a later scene wins over a deeper match in an earlier one.
    for (const auto& scene : scenes) {
        if (!scene || scene->IsUnloading()) continue;
        for (const auto& root : scene->Roots()) {
            if (root->IsGone() || !root->ActiveInHierarchy()) continue;
            if (auto found = root->FindDeep(name); found && found->ActiveInHierarchy()) return found;
        }
    }
    return {};
}

Core::Ref<Stage::Node> ScenePaths::FindActive(std::string_view path) {
    if (path.empty()) return {};
    const auto parts = Split(path);
    auto node = FindActiveByName(parts.front());
    for (std::size_t i = 1; node && i < parts.size(); ++i) node = Child(*node, parts[i]);
    // Child ignores activity; this one test also covers the ancestors walked through.
    if (node && !node->ActiveInHierarchy()) return {};
    return node;
}

Core::Ref<Stage::Node> ScenePaths::Child(const Stage::Node& parent, std::string_view name) {
    for (const auto& child : parent.Children())
        if (!child->IsGone() && child->Name() == name) return child;
    return {};
}

}  // namespace Quorlin::Game
