#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "base/Enum.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

class RectTransform;

/// Where a layout puts its children when they do not fill it.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The base of the layout groups: padding (left, right, top, bottom) and child alignment. It
/// places its active children that have a rectangle and do not ignore layout. Switching the
/// component off leaves the children where they are.
class LayoutGroup : public Component, public LayoutSource {
public:
    glm::vec4 Padding() const { return _padding; }
    void SetPadding(glm::vec4 padding);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    /// Places the children along axis 0 (x) or 1 (y).
    virtual void SetLayout(int axis) = 0;
    /// A fingerprint of the children; the rebuilder relayouts when it changes.
    std::uint64_t ChildSignature() const;
    std::uint64_t LastSignature() const { return _lastSignature; }
    void RememberSignature() { _lastSignature = ChildSignature(); }

    void Bind(Core::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Enabled groups, for the rebuilder's check of changed children.
    static const std::vector<LayoutGroup*>& EnabledGroups();

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    /// Alignment as a fraction along an axis: 0 left or top, 1 right or bottom.
    float AlignmentOn(int axis) const;
    void Changed();

    glm::vec4 _padding{0.0f};
    TextAnchor _childAlignment = TextAnchor::UpperLeft;

private:
    std::uint64_t _lastSignature = 0;
};

/// Lays its children out in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup).
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool ControlChildWidth() const { return _controlChildWidth; }
    bool ControlChildHeight() const { return _controlChildHeight; }
    void SetControlChildSize(bool width, bool height);
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpand(bool width, bool height);

    void SetLayout(int axis) override;
    LayoutSizes LayoutSizesOn(int axis) override;
    void Bind(Core::Fields& fields) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    struct Inputs {
        LayoutAxis axis;
        std::vector<RectTransform*> children;
        std::vector<LayoutSizes> sizes;
        std::vector<float> current;
    };
    Inputs Gather(int axis, float length);

    int _mainAxis;
    float _spacing = 0;
    bool _controlChildWidth = false, _controlChildHeight = false;
    bool _childForceExpandWidth = false, _childForceExpandHeight = false;
};

/// Children side by side, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
    STAGE_COMPONENT(HorizontalLayoutGroup)

public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// Children one under another, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
    STAGE_COMPONENT(VerticalLayoutGroup)

public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
           LowerLeft, LowerCenter, LowerRight);
