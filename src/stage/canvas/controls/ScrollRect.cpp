/*
 * Turns drags, wheel amounts and normalised positions into the content's anchored position.
 * Measure takes both rectangles in the viewport's space, Limits converts them into the range where
 * the content may rest, and SyncAxes loads the two axes before they do the arithmetic. A drag
 * places the content in OnDrag while OnLateUpdate only measures its speed; after release
 * OnLateUpdate moves the content itself. The paths that place the content finish in RaiseIfMoved,
 * which tells listeners.
 */
#include "stage/canvas/controls/ScrollRect.h"

#include <algorithm>

#include <glm/common.hpp>

#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Stage {

STAGE_REGISTER(ScrollRect);

Ref<RectTransform> ScrollRect::Viewport() const {
    return _viewport ? _viewport : GetNode().GetComponent<RectTransform>();
}

// Takes the box around the content's four corners after bringing them into the viewport's space,
// so a scaled or turned content is measured as it appears there. Without a content or a viewport
// it returns false and callers must not use the bounds.
bool ScrollRect::Measure(Bounds& bounds) const {
    auto* content = _content.Get();
    auto viewport = Viewport();
    if (!content || !viewport) return false;
    const Rect view = viewport->GetRect();
    bounds.viewMin = view.Min();
    bounds.viewMax = view.Max();
    glm::vec2 min{1e30f}, max{-1e30f};
    for (const glm::vec3& corner : content->WorldCorners()) {
        const glm::vec3 local = viewport->GetNode().InverseTransformPoint(corner);
        min = glm::min(min, glm::vec2(local));
        max = glm::max(max, glm::vec2(local));
    }
    bounds.contentMin = min;
    bounds.contentMax = max;
    return true;
}

// With a view of 0..100, content of 0..300 and position 0, low is -200 (right edges meet) and high
// is 0 (left edges meet). Moving the content shifts its bounds and its position together, so the
// limits come out the same wherever it is now. This relies on one unit of anchored position being
// one unit in the viewport's space.
void ScrollRect::Limits(const Bounds& b, glm::vec2& low, glm::vec2& high) const {
    const glm::vec2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = b.contentMax[axis] - b.contentMin[axis];
        const float viewSize = b.viewMax[axis] - b.viewMin[axis];
        if (contentSize <= viewSize) {
            // Content smaller than the view rests against the start of the list: the left, or the top.
            const float shift = axis == 0 ? b.viewMin[axis] - b.contentMin[axis] : b.viewMax[axis] - b.contentMax[axis];
            // Equal limits leave a single resting place, so any other position counts as
            // overshoot.
            low[axis] = high[axis] = position[axis] + shift;
        } else {
            low[axis] = position[axis] + (b.viewMax[axis] - b.contentMax[axis]);
            high[axis] = position[axis] + (b.viewMin[axis] - b.contentMin[axis]);
        }
    }
}

// Runs before each use of the axes, so changed settings and a content moved by other code are
// picked up. Velocity is left alone, since it lives only in the axes.
void ScrollRect::SyncAxes() {
    const auto viewport = Viewport();
    for (int axis = 0; axis < 2; ++axis) {
        _axes[axis].movement = _movementType;
        _axes[axis].elasticity = _elasticity;
        _axes[axis].inertia = _inertia;
        _axes[axis].decelerationRate = _decelerationRate;
        _axes[axis].viewLength = viewport ? viewport->Size()[axis] : 0.0f;
        if (_content) _axes[axis].position = _content->AnchoredPosition()[axis];
    }
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    Bounds b;
    if (!Measure(b)) return glm::vec2(0.0f);
    glm::vec2 result{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
        if (range <= 0) {
            // With nothing to scroll there is no range to divide by, so the answer is just one end
            // or the other.
            result[axis] = b.viewMin[axis] > b.contentMin[axis] ? 1.0f : 0.0f;
            continue;
        }
        // View 0..100 and content -50..250 leave a range of 200, so the result is 50 / 200 = 0.25.
        result[axis] = (b.viewMin[axis] - b.contentMin[axis]) / range;
    }
    return result;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    Bounds b;
    if (!Measure(b)) return;
    const float range = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
    // The inverse of NormalizedPosition: a value of 0.25 over a range of 200 puts the content's
    // lower edge 50 before the view's. The value is not clamped, so one outside 0..1 places the
    // content past an end.
    const float wantedMin = b.viewMin[axis] - value * std::max(0.0f, range);
    glm::vec2 position = _content->AnchoredPosition();
    position[axis] += wantedMin - b.contentMin[axis];
    _content->SetAnchoredPosition(position);
    // Otherwise a coast still under way would carry the content off the position just set.
    _axes[axis].velocity = 0;
    RaiseIfMoved();
}

// Each axis is set and reported by itself, so listeners may be called twice, the first time with
// only x in place.
void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

void ScrollRect::SetVelocity(glm::vec2 velocity) {
    _axes[0].velocity = velocity.x;
    _axes[1].velocity = velocity.y;
}

void ScrollRect::StopMovement() { SetVelocity(glm::vec2(0.0f)); }

void ScrollRect::Scroll(glm::vec2 amount) {
    Bounds b;
    if (!Measure(b)) return;
    glm::vec2 low, high;
    Limits(b, low, high);
    SyncAxes();
    glm::vec2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Enabled(axis)) continue;
        // The ends act as in a drag: an elastic content may be pushed past them, and OnLateUpdate
        // then springs it back.
        position[axis] = _axes[axis].DragTo(position[axis] + amount[axis] * _scrollSensitivity, low[axis], high[axis]);
    }
    _content->SetAnchoredPosition(position);
    RaiseIfMoved();
}

glm::vec2 ScrollRect::PointerInViewport(const PointerEventData& event) const {
    auto viewport = Viewport();
    return viewport ? event.LocalOn(viewport->GetNode()) : event.position;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    (void)event;
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!_content) return;
    _dragging = true;
    // From where the finger went down, so the content stays under it past the drag threshold.
    auto viewport = Viewport();
    _pointerStart = viewport ? event.PressLocalOn(viewport->GetNode()) : event.pressPosition;
    _contentStart = _content->AnchoredPosition();
    // The first speed measurement then covers this drag alone, not movement from before it.
    _previousPosition = _contentStart;
    StopMovement();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!_dragging || !_content) return;
    Bounds b;
    if (!Measure(b)) return;
    glm::vec2 low, high;
    Limits(b, low, high);
    SyncAxes();
    // Worked out from the start of the drag, not from the last frame. The rubber band thus applies
    // once to the whole pull, and a finger that returns brings the content back the same way.
    const glm::vec2 target = _contentStart + (PointerInViewport(event) - _pointerStart);
    glm::vec2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (Enabled(axis)) position[axis] = _axes[axis].DragTo(target[axis], low[axis], high[axis]);
    _content->SetAnchoredPosition(position);
    RaiseIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    (void)event;
    // The velocity tracked during the drag is kept on purpose: the next OnLateUpdate coasts with
    // it.
    _dragging = false;
}

void ScrollRect::OnLateUpdate() {
    if (!_content) return;
    const float dt = Time::UnscaledDelta();
    Bounds b;
    if (!Measure(b)) return;
    glm::vec2 low, high;
    Limits(b, low, high);
    const glm::vec2 velocity = Velocity();
    SyncAxes();
    SetVelocity(velocity);
    glm::vec2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Enabled(axis)) continue;
        if (_dragging) {
            // OnDrag has already placed the content, and SyncAxes has read that position, so only
            // the speed is taken here.
            _axes[axis].TrackDrag(_previousPosition[axis], dt);
        } else {
            _axes[axis].Step(dt, low[axis], high[axis]);
            position[axis] = _axes[axis].position;
        }
    }
    // Must come after TrackDrag, which needs last frame's position; set earlier, the measured
    // speed would be zero.
    _previousPosition = _content->AnchoredPosition();
    if (!_dragging) {
        _content->SetAnchoredPosition(position);
        _previousPosition = position;
    }
    RaiseIfMoved();
}

void ScrollRect::RaiseIfMoved() {
    if (!_content) return;
    const glm::vec2 position = _content->AnchoredPosition();
    // Compares the anchored position, so a content that is resized without moving raises nothing.
    // The starting value is far outside any layout, so the first call reports.
    if (position == _lastReported) return;
    // Recorded before raising, so a listener that sets the same position again does not cause
    // another event.
    _lastReported = position;
    auto self = Ref<ScrollRect>(this).Lock();
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    // Later OnDrag calls are ignored until a new drag begins.
    _dragging = false;
    StopMovement();
}

void ScrollRect::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _content, _viewport, _horizontal, _vertical, _movementType, _elasticity, _inertia, _decelerationRate,
           _scrollSensitivity);
}

}  // namespace Quorlin::Stage
