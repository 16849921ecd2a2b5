/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * positions become a share of the track in SetFromPointer, pass through SetNormalizedValue and end
 * in SetValue, the one place where the value is changed and listeners are told. UpdateVisuals goes
 * the other way, from value to anchors, and follows each change of value, range, direction or
 * part.
 */
#include "stage/canvas/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Slider);

int Slider::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

void Slider::SetValue(float value, bool notify) {
    // The bounds are sorted first because std::clamp needs low <= high, while a slider may run
    // from a larger minimum to a smaller maximum.
    value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) value = std::round(value);
    // The visuals are refreshed even for an equal value, since the range may have changed: 5 sits
    // halfway in 0..10 but a quarter along 0..20.
    if (value == _value) return UpdateVisuals();
    _value = value;
    UpdateVisuals();
    if (notify) {
        auto self = Ref<Slider>(this).Lock();
        OnValueChanged.Raise(_value);
    }
}

float Slider::NormalizedValue() const {
    // An empty range counts as 0 instead of dividing by zero. A falling range works too: 7.5 in
    // 10..0 gives -2.5 / -10 = 0.25.
    return _maxValue == _minValue ? 0.0f : (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float value, bool notify) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f), notify);
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(Ref<RectTransform> fill) {
    _fillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> handle) {
    _handleRect = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = Axis();
    if (auto* fill = _fillRect.Get()) {
        // The fill spans the whole track across the axis. Along it, a value of 0.25 covers
        // 0..0.25, or 0.75..1 when reversed.
        glm::vec2 min{0.0f}, max{1.0f};
        if (Reversed())
            min[axis] = 1.0f - t;
        else
            max[axis] = t;
        fill->SetAnchors(min, max);
    }
    if (auto* handle = _handleRect.Get()) {
        glm::vec2 min{0.0f}, max{1.0f};
        // Both anchors meet at one point on the axis, so the handle moves without being stretched
        // along it.
        min[axis] = max[axis] = Reversed() ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& event) {
    // The track is the rectangle the handle (or else the fill) moves in.
    RectTransform* track = nullptr;
    // Anchors are shares of the parent's rectangle, so the pointer is measured in that same
    // rectangle. It also stays put while the handle moves.
    if (auto* moving = _handleRect ? _handleRect.Get() : _fillRect.Get()) track = moving->ParentRect();
    if (!track) track = GetNode().GetComponent<RectTransform>().Get();
    if (!track) return;
    const glm::vec2 local = event.LocalOn(track->GetNode());
    const Rect rect = track->GetRect();
    const int axis = Axis();
    const float length = rect.Size()[axis];
    if (length <= 0) return;
    // With a track starting at -100 and 200 long, a pointer at 50 gives 0.75, or 0.25 when
    // reversed. Beyond the ends SetNormalizedValue clamps it.
    float t = (local[axis] - rect.Min()[axis]) / length;
    if (Reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) { (void)event; }

void Slider::OnDrag(PointerEventData& event) {
    // Asked on every move, so a slider disabled in mid-drag stops following the finger.
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::Bind(Core::Fields& fields) {
    Selectable::Bind(fields);
    FIELDS(fields, _minValue, _maxValue, _value, _wholeNumbers, _direction, _fillRect, _handleRect);
}

void Slider::OnCreated() {
    Selectable::OnCreated();
    // Puts the initial value through the clamp and rounding and places the parts, without telling
    // listeners.
    SetValue(_value, false);
}

}  // namespace Quorlin::Stage
