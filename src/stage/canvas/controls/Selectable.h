#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "base/Enum.h"
#include "base/fields/Fields.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

class Graphic;

/// The base of the controls: an interactable flag, a pressed state and how a press looks.
/// The default look squashes the control while it is held; a colour tint is the other choice.
/// With the scale look, a disabled control greys and dims its whole subtree by the disabled grey and
/// alpha (none by default; the kit's buttons set them).
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class Transition { None, ColorTint, Scale };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Interactable, enabled on an active node, and every canvas group above allows it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    Ref<Graphic> TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> graphic) { _targetGraphic = graphic; }
    float PressedScale() const { return _pressedScale; }
    void SetDisabledLook(float grey, float alpha);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisable() override;

protected:
    /// Snaps (or eases, over the fade duration) the look to the current state.
    void UpdateLook(bool instant);

private:
    Core::Color TargetTint() const;
    void ApplyDisabledLook();
    float TargetScale() const;

    bool _interactable = true;
    Transition _transition = Transition::Scale;
    Ref<Graphic> _targetGraphic;
    Core::Color _normalColor{1, 1, 1, 1};
    Core::Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
    Core::Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float _pressedScale = 0.92f;
    float _fadeDuration = 0.1f;
    float _disabledGrey = 0.0f;
    float _disabledAlpha = 1.0f;

    bool GroupsAllow() const;

    bool _pressed = false;
    bool _wasInteractable = true;
    // What the canvas groups above say, kept until a group or this node's place changes.
    mutable bool _groupsAllow = true;
    mutable std::uint64_t _groupsTransformVersion = 0;
    mutable std::uint64_t _groupsVersion = 0;
    glm::vec3 _restScale{1.0f};
    bool _scaled = false;
    Core::Color _tintFrom{1, 1, 1, 1};
    float _scaleFrom = 1.0f;
    float _lookTime = 0;
};

}  // namespace Quorlin::Stage

ENUM_NAMES(Quorlin::Stage::Selectable::Transition, None, ColorTint, Scale);
