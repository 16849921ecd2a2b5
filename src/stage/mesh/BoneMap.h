#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Stage {

class Node;

/// Which bone takes the place of which, when a skin made on its own copy of a skeleton moves onto
/// a character's skeleton. The first mapping of a bone is kept.
class BoneMap {
public:
    /// Adds `from` -> `to` unless `from` is already mapped.
    void Add(const Node* from, Core::Ref<Node> to);
    /// The bone that replaces `from`, or `from` itself when it is not mapped.
    Core::Ref<Node> Map(const Core::Ref<Node>& from) const;
    /// Replaces every mapped bone of the list, in place.
    void Apply(std::vector<Core::Ref<Node>>& bones) const;
    /// Joins another map; its entries for bones already mapped here are ignored.
    void Merge(const BoneMap& other);
    bool Contains(const Node* from) const { return _entries.contains(from); }
    std::size_t Size() const { return _entries.size(); }

    /// The first bone of `masters` with the name, or empty.
    static Core::Ref<Node> FindByName(std::span<const Core::Ref<Node>> masters, std::string_view name);

private:
    std::map<const Node*, Core::Ref<Node>> _entries;
};

}  // namespace Quorlin::Stage
