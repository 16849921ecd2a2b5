/*
 * Copies a branch of nodes in two passes that share one CloneState. CopyInto walks the branch from
 * the top down, making nodes and components and recording which copy stands for which original.
 * Clone then fills in the component fields, once that record is complete, so a reference to a node
 * visited later is redirected as well as one to a node visited earlier.
 */
#include <map>

#include "base/Log.h"
#include "base/fields/TreeReader.h"
#include "base/fields/TreeWriter.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/SceneDetail.h"

namespace Quorlin::Stage {
namespace {

struct CloneState {
    std::map<const Core::Object*, std::shared_ptr<Core::Object>> copies;
    // Original first, copy second, in the order visited: a node's components come before those of
    // its children.
    std::vector<std::pair<Component*, Component*>> components;
};

void CopyInto(const Node& from, Node& to, CloneState& state) {
    state.copies[&from] = to.shared_from_this();
    to.SetLayer(from.Layer());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (auto& c : from.Components()) {
        if (c->IsDestroyed()) continue;
        // A component skipped here or above gets no entry in `copies`, so references to it from
        // the branch keep pointing at the original.
        auto* entry = ComponentRegistry::Instance().Find(c->TypeName());
        if (!entry) {
            Core::Log::Error("'{}' is not cloned: component type '{}' is not registered", from.Name(), c->TypeName());
            continue;
        }
        auto copy = to.AddComponent(entry->name);
        if (!copy) continue;
        // If this changes the flag, OnEnabledChanged runs on a copy whose fields are not read yet.
        copy->SetEnabled(c->Enabled());
        state.copies[c.Get()] = copy.Lock().Std();
        state.components.emplace_back(c.Get(), copy.Get());
    }
    for (auto& child : from.Children()) {
        if (child->IsDestroyed()) continue;
        auto copy = Node::Create(child->Name(), Ref<Node>(&to));
        copy->SetActive(child->ActiveSelf());
        CopyInto(*child, *copy, state);
    }
}

}  // namespace

Ref<Node> Node::Clone(Ref<Node> parent) const {
    // Without a parent the copy is created in this node's scene, not under this node's own parent.
    Ref<Node> root = parent ? Create(_name, parent) : Create(_name, *_scene);
    root->SetActive(false);  // no hooks until everything is copied
    CloneState state;
    CopyInto(*this, *root, state);
    // Each component is written to a tree, its references are pointed at the copies made above
    // (references to objects outside the copied branch stay as they are) and the tree is read
    // into the copy.
    for (const auto& copied : state.components) {
        auto* from = copied.first;
        auto* to = copied.second;
        auto tree = Core::ToTree(*from);
        tree.VisitObjects([&state](std::shared_ptr<Core::Object>& object) {
            if (!object) return;
            auto it = state.copies.find(object.get());
            if (it != state.copies.end()) object = it->second;
        });
        Core::Log::Guard([&] {
            std::string error;
            if (!Core::FromTree(tree, *to, &error))
                Core::Log::Error("'{}' is cloned without all of its '{}' fields: {}", _name, to->TypeName(), error);
            // Runs even after FromTree reports an error, so the copy reacts to whatever was read.
            to->OnFieldsChanged();
        });
    }
    root->SetActive(_activeSelf);
    return root;
}

}  // namespace Quorlin::Stage
