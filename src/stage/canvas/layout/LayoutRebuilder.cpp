/*
 * Decides which layouts are stale and runs them from the top down. Marked nodes wait in one shared
 * list; RebuildPending adds groups whose child signature changed, climbs from each to its layout
 * root and rebuilds each outermost root once. A rebuild walks the whole subtree for widths and
 * then again for heights, and marks made meanwhile are dropped. SizesOf and IgnoredByLayout answer
 * what a layout needs to know about a single node.
 */
#include "stage/canvas/layout/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/layout/ContentSizeFitter.h"
#include "stage/canvas/layout/LayoutElement.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

namespace {

struct Pending {
    std::vector<Ref<Node>> nodes;
    // Set while ForceRebuild runs; it turns MarkForRebuild and RebuildPending into no-ops.
    bool rebuilding = false;
};

Pending& RebuildState() {
    static Pending pending;
    return pending;
}

bool HasController(const Node& node) {
    for (const auto& component : node.Components()) {
        // A disabled or destroyed controller does not count, so it also breaks the chain that
        // LayoutRootOf climbs.
        if (!component->Enabled() || component->IsDestroyed()) continue;
        if (dynamic_cast<LayoutGroup*>(component.Get()) || dynamic_cast<ContentSizeFitter*>(component.Get()))
            return true;
    }
    return false;
}

/// The topmost node whose layout a change at `node` can reach.
Node* LayoutRootOf(Node& node) {
    Node* root = HasController(node) ? &node : nullptr;
    // The climb ends at the first ancestor without a controller. A node with none itself can still
    // get a root from its parent; null means no layout is concerned.
    for (auto parent = node.Parent(); parent && HasController(*parent); parent = parent->Parent()) root = parent.Get();
    return root;
}

void RunAxis(Node& node, int axis) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
    // The order is fitter, group, children: the group shares out the length the fitter has just
    // set, and children run after their parent may have resized them.
    if (auto fitter = node.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit(axis);
    if (auto group = node.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        group->SetLayout(axis);
        // Stored after the layout, so that RebuildPending does not take the group's own result for
        // a new change.
        group->RememberSignature();
    }
    for (const auto& child : node.Children()) RunAxis(*child, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuild(Node& root) {
    auto& state = RebuildState();
    // A nested call leaves the flag for the outermost one to clear; clearing it early would let
    // marks in while the outer rebuild still runs.
    const bool outer = !state.rebuilding;
    state.rebuilding = true;
    Core::Log::Guard([&] {
        RunAxis(root, 0);
        // Heights wait until every width in the tree is done, because a height may depend on one,
        // as in a flexible grid.
        RunAxis(root, 1);
    });
    if (outer) state.rebuilding = false;
}

void LayoutRebuilder::MarkForRebuild(Node& node) {
    auto& state = RebuildState();
    if (state.rebuilding) return;
    // Only changes that some layout can see are kept (the parent's group, or the node's own).
    const auto parent = node.Parent();
    if (!HasController(node) && !(parent && HasController(*parent))) return;
    state.nodes.emplace_back(&node);
}

void LayoutRebuilder::RebuildPending() {
    auto& state = RebuildState();
    if (state.rebuilding) return;
    std::vector<Ref<Node>> marked;
    // Taking the list over leaves the shared one empty for later marks.
    marked.swap(state.nodes);
    // Catches changed children that nobody marked.
    for (LayoutGroup* group : LayoutGroup::EnabledGroups())
        if (group->ChildSignature() != group->LastSignature()) marked.emplace_back(group->NodeRef());

    std::vector<Node*> roots;
    for (auto& ref : marked) {
        Node* node = ref.Get();
        if (!node || node->IsDestroyed()) continue;
        if (Node* root = LayoutRootOf(*node)) roots.push_back(root);
    }
    // A root inside another root is rebuilt with it.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (Node* root : roots) {
        const bool covered = std::any_of(roots.begin(), roots.end(),
                                         [root](Node* other) { return other != root && root->IsDescendantOf(*other); });
        if (!covered) ForceRebuild(*root);
    }
}

bool LayoutRebuilder::IgnoredByLayout(const Node& node) {
    // This asks for the node's own active flag, so an inactive ancestor alone does not leave it
    // out.
    if (!node.ActiveSelf() || node.IsDestroyed() || !node.GetComponent<RectTransform>()) return true;
    auto element = node.GetComponent<LayoutElement>();
    return element && element->Enabled() && element->IgnoreLayout();
}

LayoutSizes LayoutRebuilder::SizesOf(Node& node, int axis) {
    LayoutSizes sizes;
    for (const auto& component : node.Components()) {
        if (!component->Enabled() || component->IsDestroyed()) continue;
        if (auto* source = dynamic_cast<LayoutSource*>(component.Get())) {
            const LayoutSizes own = source->LayoutSizesOn(axis);
            sizes.min = std::max(sizes.min, own.min);
            sizes.preferred = std::max(sizes.preferred, own.preferred);
            sizes.flexible = std::max(sizes.flexible, own.flexible);
        }
    }
    if (auto element = node.GetComponent<LayoutElement>(); element && element->Enabled()) {
        const float min = axis == 0 ? element->MinWidth() : element->MinHeight();
        const float preferred = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        const float flexible = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
        // A negative value means no override. Others replace the source's figure even when
        // smaller: a source minimum of 100 with an override of 40 gives 40.
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    // Repeated after the overrides, since a minimum of 80 may now exceed a preferred 50.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

}  // namespace Quorlin::Stage
