#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "stage/canvas/Rect.h"
#include "stage/canvas/RectAttributes.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {

/// The rectangle of a canvas node: anchors in the parent's rectangle, a pivot, an anchored
/// position and a size delta. It drives the node's local x and y (z is left alone), so move
/// canvas nodes through it rather than through the node.
class RectTransform : public Component {
    STAGE_COMPONENT(RectTransform)

public:
    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 value);
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 value);
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    /// The lower-left corner relative to the lower-left anchor.
    glm::vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(glm::vec2 value);
    /// The upper-right corner relative to the upper-right anchor.
    glm::vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot); }
    void SetOffsetMax(glm::vec2 value);
    /// Sets the length along one axis (0 = x, 1 = y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Places the rectangle `inset` from the parent's left (axis 0) or top (axis 1) edge with
    /// the given length, anchoring it to that edge; used by layouts.
    void SetInsetAndSizeFromParentEdge(int axis, float inset, float size);

    /// Tweens of the anchored position (or one axis of it) and of the size delta; owned by this
    /// rectangle, so they end with its node.
    Tween DOAnchorPos(glm::vec2 to, float duration, bool snapping = false);
    Tween DOAnchorPosX(float to, float duration, bool snapping = false);
    Tween DOAnchorPosY(float to, float duration, bool snapping = false);
    Tween DOSizeDelta(glm::vec2 to, float duration, bool snapping = false);

    /// The rectangle in local space; the pivot is the origin.
    Rect GetRect() const;
    glm::vec2 Size() const { return GetRect().Size(); }
    /// Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// Whether a world point falls inside the rectangle (tested in the node's own plane). A
    /// rectangle collapsed across its plane by a zero scale, its own or a parent's, holds none.
    bool ContainsWorldPoint(glm::vec3 world) const;

    /// Recomputes the rectangle from the parent's and moves the node. Children follow when the
    /// size changes, and the components of the node hear OnRectChanged.
    void Refresh();
    /// Refresh when the node was moved under another parent since the last placement; the
    /// canvas runs this over its tree once a frame, since re-parenting tells no component.
    void RefreshIfReparented();
    /// The parent node's rectangle, or none for a root.
    RectTransform* ParentRect() const;

    /// A template attribute on the node (size, anchor, at, pivot); false when it is not one of
    /// ours, `error` set when the value is bad. The attributes of one node combine in any order.
    bool ApplyAttribute(std::string_view name, std::string_view value, std::string& error);
    /// A node's template attributes together: the rectangle one ApplyAttribute each would leave,
    /// placed once. The bad values' messages are added to `errors`; names not ours are skipped.
    void ApplyAttributes(const std::map<std::string, std::string, std::less<>>& attributes,
                         std::vector<std::string>& errors);
    /// Hands the template loader the rectangle attributes of <Node>; done once at start-up,
    /// again harmlessly.
    static void InstallTemplateAttributes();

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
    Rect _rect;                          // last computed, for change detection
    const void* _placedUnder = nullptr;  // the parent node the last placement used
    bool _placed = false;
    struct AttributeState {
        RectAttributes read;
        RectAttributes::Result before;
    };
    std::unique_ptr<AttributeState> _attributes;  // only on nodes that templates placed
    /// Takes one attribute into `_attributes` without placing; as RectAttributes::Read.
    bool ReadAttribute(std::string_view name, std::string_view value, std::string& error);
    /// Places the rectangle the attributes taken so far make of the values from before the first.
    void PlaceByAttributes();
};

}  // namespace Quorlin::Stage
