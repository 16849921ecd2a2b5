/*
 * Keeps a node's local x and y in step with its anchors, pivot, anchored position and size delta.
 * The setters store values and call Refresh, which places the node and, when the rectangle itself
 * changed, passes the news to child rectangles, the node's components and the layout. GetRect
 * computes from the chain of parents on each call; the stored _rect serves only to detect change.
 * Template attributes gather beside the values they started from and are then placed together.
 */
#include "stage/canvas/RectTransform.h"

#include <glm/glm.hpp>

#include "base/Log.h"
#include "stage/canvas/RectAttributes.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/TypeSlots.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Stage {

STAGE_REGISTER(RectTransform);

void RectTransform::InstallTemplateAttributes() {
    Templates::SetLayoutHandler(
        {{"size", "anchor", "at", "pivot"}, [](Node& node, const Templates::Attributes& attributes) {
             auto rect = node.GetComponent<RectTransform>();
             if (!rect) rect = node.AddComponent<RectTransform>();
             std::vector<std::string> errors;
             rect->ApplyAttributes(attributes, errors);
             for (const auto& error : errors) Core::Log::Error("{}: {}", node.Path(), error);
         }});
}

namespace {
// Initialising this constant installs the handler during static initialisation; the comma
// expression supplies the value.
[[maybe_unused]] const bool templateAttributesInstalled = (RectTransform::InstallTemplateAttributes(), true);
}  // namespace

void RectTransform::SetAnchorMin(glm::vec2 value) {
    if (value == _anchorMin) return;
    _anchorMin = value;
    Refresh();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    if (value == _anchorMax) return;
    _anchorMax = value;
    Refresh();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(glm::vec2 value) {
    if (value == _pivot) return;
    _pivot = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    if (value == _anchoredPosition) return;
    _anchoredPosition = value;
    Refresh();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (value == _sizeDelta) return;
    _sizeDelta = value;
    Refresh();
}

// Moves the lower-left corner and leaves the upper-right one where it is. With pivot 0.5, size 100
// and position 0, the corners lie at -50 and 50; asking for -30 shifts by 20, giving size 80 and
// position 10, so the corners lie at -30 and 50.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 shift = value - OffsetMin();
    if (shift == glm::vec2(0.0f)) return;
    _sizeDelta -= shift;
    _anchoredPosition += shift * (glm::vec2(1.0f) - _pivot);
    Refresh();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 shift = value - OffsetMax();
    if (shift == glm::vec2(0.0f)) return;
    _sizeDelta += shift;
    // The pivot's share of the growth keeps the lower-left corner still: with pivot 0.5, growing
    // from 100 to 120 moves the position by 10.
    _anchoredPosition += shift * _pivot;
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = ParentRect();
    const float parentLength = parent ? parent->GetRect().Size()[axis] : 0.0f;
    glm::vec2 delta = _sizeDelta;
    // The inverse of the size formula in PlaceRect. In a parent 400 long with anchors at 0.25 and
    // 0.75, the anchors already give 200, so a length of 300 needs a delta of 100. Without a
    // parent rectangle the delta is the length itself.
    delta[axis] = size - parentLength * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(int axis, float inset, float size) {
    // Axis 0 measures from the left edge, axis 1 from the top edge.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    // Worked out in copies, so that one comparison covers all four values and one Refresh places
    // them together.
    glm::vec2 min = _anchorMin, max = _anchorMax, position = _anchoredPosition, delta = _sizeDelta;
    min[axis] = edge;
    max[axis] = edge;
    delta[axis] = size;
    // The position is that of the pivot, not of the edge. Inset 10, size 40 and pivot 0.5 give 30
    // from the left, or -30 from the top, since y grows upwards.
    position[axis] = axis == 0 ? inset + size * _pivot[axis] : -inset - size * (1.0f - _pivot[axis]);
    if (min == _anchorMin && max == _anchorMax && position == _anchoredPosition && delta == _sizeDelta) return;
    _anchorMin = min;
    _anchorMax = max;
    _anchoredPosition = position;
    _sizeDelta = delta;
    Refresh();
}

// Only the direct parent counts. If it has no RectTransform, this rectangle is placed as a root,
// even when a node further up has one.
RectTransform* RectTransform::ParentRect() const {
    if (!NodeRef()) return nullptr;
    const Node* parent = GetNode().ParentNode();
    if (!parent) return nullptr;
    return FindComponent<RectTransform>(*parent);
}

Rect RectTransform::GetRect() const {
    const RectTransform* parent = ParentRect();
    return PlaceRect(parent ? parent->GetRect() : Rect{}, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta)
        .rect;
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Node& node = GetNode();
    return {node.TransformPoint({rect.x, rect.y, 0.0f}), node.TransformPoint({rect.x, rect.y + rect.height, 0.0f}),
            node.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0f}),
            node.TransformPoint({rect.x + rect.width, rect.y, 0.0f})};
}

bool RectTransform::ContainsWorldPoint(glm::vec3 world) const {
    // A rectangle scaled to nothing across its plane, by itself or by a parent, covers no point:
    // the inverse of its collapsed transform would take every point onto its pivot. A depth scale
    // of 0 alone leaves the face whole (flat pieces are made so), and it still counts.
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    const glm::vec3 across = glm::cross(glm::vec3(toWorld[0]), glm::vec3(toWorld[1]));
    if (across == glm::vec3(0.0f)) return false;
    const glm::vec3 local = GetNode().InverseTransformPoint(world);
    return GetRect().Contains({local.x, local.y});
}

void RectTransform::Refresh() {
    if (!NodeRef()) return;
    Node& node = GetNode();
    const RectTransform* parent = ParentRect();
    const RectPlacement placement =
        PlaceRect(parent ? parent->GetRect() : Rect{}, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);
    const glm::vec3 old = node.LocalPosition();
    if (old.x != placement.position.x || old.y != placement.position.y)
        node.SetLocalPosition({placement.position.x, placement.position.y, old.z});
    // Recorded even when the rectangle is unchanged, so RefreshIfReparented does not run again for
    // the same parent.
    _placedUnder = node.Parent().Get();
    // The rectangle is relative to its pivot, so a new anchored position alone moves the node but
    // does not count as a change here. A cleared _placed forces the full round below whatever the
    // size.
    const bool changed = !_placed || placement.rect != _rect;
    _placed = true;
    if (!changed) return;
    _rect = placement.rect;
    // Children anchored to this rectangle move with it.
    for (const auto& child : node.Children())
        if (auto rect = child->GetComponent<RectTransform>()) rect->Refresh();
    // Comes after the loop, so the components hear of the change once the child rectangles have
    // been refreshed.
    node.NotifyRectChanged();
    LayoutRebuilder::MarkForRebuild(node);
}

void RectTransform::RefreshIfReparented() {
    if (!NodeRef()) return;
    if (_placed && _placedUnder == GetNode().Parent().Get()) return;
    // The rectangle may have the same size under the new parent; clearing the flag makes Refresh
    // notify and mark the layout all the same.
    _placed = false;
    Refresh();
}

bool RectTransform::ReadAttribute(std::string_view name, std::string_view value, std::string& error) {
    // Attributes gather, and each placing applies all of them to the values from before the first,
    // so a node's attributes give the same rectangle in any order.
    if (!_attributes) {
        _attributes = std::make_unique<AttributeState>();
        _attributes->before = {_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta};
    }
    return _attributes->read.Read(name, value, error);
}

void RectTransform::PlaceByAttributes() {
    // Starts from the remembered values, not the current ones, so anything the setters changed
    // since the first attribute is replaced.
    auto result = _attributes->read.Apply(_attributes->before);
    _anchorMin = result.anchorMin;
    _anchorMax = result.anchorMax;
    _pivot = result.pivot;
    _anchoredPosition = result.anchoredPosition;
    _sizeDelta = result.sizeDelta;
    Refresh();
}

bool RectTransform::ApplyAttribute(std::string_view name, std::string_view value, std::string& error) {
    if (!ReadAttribute(name, value, error)) return false;
    // The caller must pass `error` in empty, as a leftover message would stop the placing. A bad
    // value still returns true, but leaves the rectangle as it was.
    if (error.empty()) PlaceByAttributes();
    return true;
}

void RectTransform::ApplyAttributes(const std::map<std::string, std::string, std::less<>>& attributes,
                                    std::vector<std::string>& errors) {
    // Each placing refreshes the children and marks the layout; one for the node is enough.
    bool read = false;
    for (const auto& [name, value] : attributes) {
        std::string error;
        if (!ReadAttribute(name, value, error)) continue;
        // One bad value does not hold back the good ones on the same node.
        if (error.empty())
            read = true;
        else
            errors.push_back(std::move(error));
    }
    if (read) PlaceByAttributes();
}

void RectTransform::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta);
    // Reading fills the fields without the setters, so the node has to be placed here.
    if (fields.Reading()) Refresh();
}

void RectTransform::OnCreated() { Refresh(); }

void RectTransform::OnEnable() {
    // The node may have changed parent since the last placement; then the refresh must notify even
    // if the size came out the same.
    if (_placedUnder != GetNode().Parent().Get()) _placed = false;
    Refresh();
    // Refresh marks the layout only when the rectangle changed, but the parent has to lay out
    // again whenever a child appears.
    if (auto parent = GetNode().Parent()) LayoutRebuilder::MarkForRebuild(*parent);
}

void RectTransform::OnDisable() {
    if (auto parent = GetNode().Parent()) LayoutRebuilder::MarkForRebuild(*parent);
}

}  // namespace Quorlin::Stage
