#include "stage/mesh/BoneMap.h"

#include "stage/scene/Node.h"

namespace Quorlin::Stage {

void BoneMap::Add(const Node* from, Core::Ref<Node> to) {
    if (from) _entries.try_emplace(from, std::move(to));
}

Core::Ref<Node> BoneMap::Map(const Core::Ref<Node>& from) const {
    auto it = _entries.find(from.Raw());
    return it == _entries.end() ? from : it->second;
}

void BoneMap::Apply(std::vector<Core::Ref<Node>>& bones) const {
    // Each bone is looked up once, so chains are not followed: with A to B and B to C, A becomes
    // B.
    for (auto& bone : bones) bone = Map(bone);
}

void BoneMap::Merge(const BoneMap& other) {
    for (const auto& [from, to] : other._entries) _entries.try_emplace(from, to);
}

Core::Ref<Node> BoneMap::FindByName(std::span<const Core::Ref<Node>> masters, std::string_view name) {
    for (const auto& master : masters)
        if (master && master->Name() == name) return master;
    return {};
}

}  // namespace Quorlin::Stage
