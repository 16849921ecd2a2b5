#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "stage/canvas/controls/Selectable.h"

namespace Quorlin::Stage {

class RectTransform;

/// A value between a minimum and a maximum, set by pressing or dragging along the slider. The
/// fill rectangle grows from the start edge and the handle sits at the value.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
    STAGE_COMPONENT(Slider)

public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Core::Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamped (and rounded with whole numbers); listeners hear real changes when `notify`.
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float value, bool notify = true);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    void SetFillRect(Ref<RectTransform> fill);
    void SetHandleRect(Ref<RectTransform> handle);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

private:
    void SetFromPointer(const PointerEventData& event);
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;

    float _minValue = 0, _maxValue = 1, _value = 0;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
