/*
 * Combines the canvas groups above a node into one alpha, one interactable flag and one raycast
 * flag by walking from the node towards the root. A shared counter rises when groups come, go,
 * switch, or change alpha, interactability or parent-ignoring, so code that remembers a result can
 * compare Version() and walk again only when it differs.
 */
#include "stage/canvas/CanvasGroup.h"

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/TypeSlots.h"

namespace Quorlin::Stage {

STAGE_REGISTER(CanvasGroup);

namespace {

std::uint64_t& GroupVersion() {
    static std::uint64_t version = 1;
    return version;
}

/// Calls `visit` on every enabled group from the node up, until a group ignores its parents or
/// `visit` returns false.
template <class F>
void WalkGroups(const Node& start, F&& visit) {
    for (const Node* node = &start; node; node = node->ParentNode()) {
        for (const auto& component : node->Components()) {
            auto* group = SlotCast<CanvasGroup>(component.Get());
            if (!group || !group->Enabled() || group->IsDestroyed()) continue;
            // The group is visited before its ignore flag is read, so its own values still count.
            if (!visit(*group) || group->IgnoreParentGroups()) return;
        }
    }
}

}  // namespace

CanvasGroup::CanvasGroup() { ++GroupVersion(); }

CanvasGroup::~CanvasGroup() { ++GroupVersion(); }

std::uint64_t CanvasGroup::Version() { return GroupVersion(); }

void CanvasGroup::SetAlpha(float alpha) {
    if (alpha == _alpha) return;
    _alpha = alpha;
    ++GroupVersion();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    ++GroupVersion();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore == _ignoreParentGroups) return;
    _ignoreParentGroups = ignore;
    ++GroupVersion();
}

void CanvasGroup::OnEnable() { ++GroupVersion(); }

void CanvasGroup::OnDisable() { ++GroupVersion(); }

void CanvasGroup::OnDestroy() { ++GroupVersion(); }

void CanvasGroup::OnEnabledChanged() { ++GroupVersion(); }

float CanvasGroup::AlphaAt(const Node& node) {
    float alpha = 1.0f;
    WalkGroups(node, [&](const CanvasGroup& group) {
        // Groups of 0.5 and 0.4 above a node give 0.2; with no groups the alpha stays 1.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool interactable = true;
    // The assignment is also the lambda's result: the first group that is off ends the walk with
    // false, and no group higher up can turn it back on.
    WalkGroups(node, [&](const CanvasGroup& group) { return interactable = group.Interactable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool blocks = true;
    WalkGroups(node, [&](const CanvasGroup& group) { return blocks = group.BlocksRaycasts(); });
    return blocks;
}

void CanvasGroup::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _alpha, _interactable, _blocksRaycasts, _ignoreParentGroups);
    // Reading fills the fields without going through the setters, so the version is raised here.
    if (fields.Reading()) ++GroupVersion();
}

}  // namespace Quorlin::Stage
