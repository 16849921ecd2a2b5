/*
 * Holds what layout groups share and the row and column layout built on it. A linear group gathers
 * its padding, flags and children's sizes into plain inputs, lets the layout functions compute
 * slots, and writes these back to the children. The same inputs serve to report the group's own
 * size to its parent. Enabled groups are listed in one registry, which they join in OnEnable and
 * leave in OnDisable or OnDestroy.
 */
#include "stage/canvas/layout/LayoutGroup.h"

#include <algorithm>

#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(HorizontalLayoutGroup);
STAGE_REGISTER(VerticalLayoutGroup);

namespace {

// Created on first use, so it does not depend on the order in which statics start up. The pointers
// own nothing, so a group must leave before it is gone.
std::vector<LayoutGroup*>& GroupRegistry() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

}  // namespace

const std::vector<LayoutGroup*>& LayoutGroup::EnabledGroups() { return GroupRegistry(); }

void LayoutGroup::SetPadding(glm::vec4 padding) {
    if (padding == _padding) return;
    _padding = padding;
    Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (alignment == _childAlignment) return;
    _childAlignment = alignment;
    Changed();
}

void LayoutGroup::Changed() {
    if (auto node = NodeRef()) LayoutRebuilder::MarkForRebuild(*node);
}

// Adding, removing, reordering or toggling a child changes the value, barring a hash collision, so
// comparing two signatures shows whether the set of laid-out children changed.
std::uint64_t LayoutGroup::ChildSignature() const {
    // FNV-1a over the children's identities and activity, in order.
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (const auto& child : GetNode().Children()) {
        mix(reinterpret_cast<std::uintptr_t>(child.Get()));
        mix(LayoutRebuilder::IgnoredByLayout(*child) ? 0 : 1);
    }
    return hash;
}

void LayoutGroup::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _padding, _childAlignment);
    if (fields.Reading()) Changed();
}

void LayoutGroup::OnEnable() {
    // Enabling twice must not list the group twice.
    if (std::find(GroupRegistry().begin(), GroupRegistry().end(), this) == GroupRegistry().end())
        GroupRegistry().push_back(this);
    // A group without children hashes to the starting constant, not 0, so even that differs from
    // this reset value.
    _lastSignature = 0;
    Changed();
}

void LayoutGroup::OnDisable() { std::erase(GroupRegistry(), this); }

// Erasing a group that is not listed does nothing, so this may follow OnDisable.
void LayoutGroup::OnDestroy() { std::erase(GroupRegistry(), this); }

// Callers use each pointer without a check, so a child without a RectTransform has to count as
// ignored. The pointers are for immediate use and keep no child alive.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : GetNode().Children())
        if (!LayoutRebuilder::IgnoredByLayout(*child)) children.push_back(child->GetComponent<RectTransform>().Get());
    return children;
}

float LayoutGroup::AlignmentOn(int axis) const {
    const int value = static_cast<int>(_childAlignment);
    // Gives 0, 0.5 or 1 for start, middle or end. Value 5 is column 2 and row 1, so 1 across and
    // 0.5 down.
    return static_cast<float>(axis == 0 ? value % 3 : value / 3) * 0.5f;
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    if (spacing == _spacing) return;
    _spacing = spacing;
    Changed();
}

void LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
    _controlChildWidth = width;
    _controlChildHeight = height;
    Changed();
}

void LinearLayoutGroup::SetChildForceExpand(bool width, bool height) {
    _childForceExpandWidth = width;
    _childForceExpandHeight = height;
    Changed();
}

LinearLayoutGroup::Inputs LinearLayoutGroup::Gather(int axis, float length) {
    Inputs in;
    in.axis.length = length;
    in.axis.padStart = axis == 0 ? _padding.x : _padding.z;
    in.axis.padEnd = axis == 0 ? _padding.y : _padding.w;
    // Spacing separates children along the main axis; across it they do not follow one another.
    in.axis.spacing = axis == _mainAxis ? _spacing : 0.0f;
    in.axis.alignment = AlignmentOn(axis);
    in.axis.controlSize = axis == 0 ? _controlChildWidth : _controlChildHeight;
    in.axis.forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    in.children = LayoutChildren();
    for (RectTransform* child : in.children) {
        // sizes and current run parallel to children; the slots are later matched by the same
        // index.
        in.sizes.push_back(LayoutRebuilder::SizesOf(child->GetNode(), axis));
        in.current.push_back(child->Size()[axis]);
    }
    return in;
}

void LinearLayoutGroup::SetLayout(int axis) {
    auto self = GetNode().GetComponent<RectTransform>();
    if (!self) return;
    Inputs in = Gather(axis, self->Size()[axis]);
    // Along the main axis the children share the length; across it each is placed by itself.
    const auto slots =
        axis == _mainAxis ? LayoutAlong(in.axis, in.sizes, in.current) : LayoutAcross(in.axis, in.sizes, in.current);
    for (std::size_t i = 0; i < in.children.size(); ++i)
        in.children[i]->SetInsetAndSizeFromParentEdge(axis, slots[i].inset, slots[i].size);
}

LayoutSizes LinearLayoutGroup::LayoutSizesOn(int axis) {
    auto self = GetNode().GetComponent<RectTransform>();
    // Without a RectTransform the group can still report sizes, worked out for a length of 0.
    Inputs in = Gather(axis, self ? self->Size()[axis] : 0.0f);
    return axis == _mainAxis ? TotalAlong(in.axis, in.sizes, in.current) : TotalAcross(in.axis, in.sizes, in.current);
}

void LinearLayoutGroup::Bind(Core::Fields& fields) {
    LayoutGroup::Bind(fields);
    FIELDS(fields, _spacing, _controlChildWidth, _controlChildHeight, _childForceExpandWidth, _childForceExpandHeight);
    if (fields.Reading()) Changed();
}

}  // namespace Quorlin::Stage
