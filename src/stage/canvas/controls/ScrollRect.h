#pragma once

#include <glm/vec2.hpp>

#include "base/Event.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/canvas/controls/ScrollPhysics.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {

class RectTransform;

/// A scroll view: its content moves inside the viewport under a finger, coasts with inertia
/// when let go, and springs back (or stops) at the ends. A drag that starts on a button inside
/// the list scrolls and does not click the button. Normalised positions run from 0 (left,
/// bottom) to 1 (right, top).
class ScrollRect : public Component, public DragHandler, public InitializePotentialDragHandler {
    STAGE_COMPONENT(ScrollRect)

public:
    /// Raised with the normalised position whenever the content moved.
    Core::Event<glm::vec2> OnValueChanged;

    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }
    /// The viewport; the scroll view's own rectangle when unset.
    Ref<RectTransform> Viewport() const;
    void SetViewport(Ref<RectTransform> viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    ScrollMovement MovementType() const { return _movementType; }
    void SetMovementType(ScrollMovement type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }

    glm::vec2 Velocity() const { return {_axes[0].velocity, _axes[1].velocity}; }
    void SetVelocity(glm::vec2 velocity);
    void StopMovement();
    bool IsDragging() const { return _dragging; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    /// Tweens of the normalised position; owned by this scroll view.
    Tween DONormalizedPos(glm::vec2 to, float duration);
    Tween DOHorizontalNormalizedPos(float to, float duration);
    Tween DOVerticalNormalizedPos(float to, float duration);
    /// Scrolls by a wheel or trackpad amount (units times the sensitivity).
    void Scroll(glm::vec2 amount);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void Bind(Core::Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        glm::vec2 viewMin, viewMax, contentMin, contentMax;
    };
    bool Measure(Bounds& bounds) const;
    /// Where the content's anchored position may rest, per axis.
    void Limits(const Bounds& bounds, glm::vec2& low, glm::vec2& high) const;
    void SetNormalizedOn(int axis, float value);
    void SyncAxes();
    bool Enabled(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    glm::vec2 PointerInViewport(const PointerEventData& event) const;
    void RaiseIfMoved();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    ScrollMovement _movementType = ScrollMovement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;

    ScrollAxis _axes[2];
    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _previousPosition{0.0f};
    glm::vec2 _lastReported{-1e30f};
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::ScrollMovement, Unrestricted, Elastic, Clamped);
