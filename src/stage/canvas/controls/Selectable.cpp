/*
 * Keeps the state of a control and eases its look towards it. A change of state calls UpdateLook,
 * which notes the look at that moment as the starting point, restarts the timer and runs OnUpdate
 * for the first step; later OnUpdate calls finish the fade. OnUpdate also polls IsInteractable,
 * because a canvas group or the node can change the answer without calling this class. A subclass
 * that overrides these callbacks has to call the base ones.
 */
#include "stage/canvas/controls/Selectable.h"

#include <algorithm>

#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Graphic.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"

namespace Quorlin::Stage {

namespace {

Core::Color Mix(Core::Color a, Core::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    // A control disabled while held must not come back still pressed.
    if (!interactable) _pressed = false;
    UpdateLook(false);
}

bool Selectable::IsInteractable() const { return _interactable && IsActiveAndEnabled() && GroupsAllow(); }

bool Selectable::GroupsAllow() const {
    // Every selectable asks this every frame: the walk up the groups runs again only when a
    // group changed or this node moved (a parent moved into or out of the tree changes the
    // node's transform version), as a graphic's group alpha does.
    const std::uint64_t transformVersion = GetNode().TransformVersion();
    if (transformVersion != _groupsTransformVersion || CanvasGroup::Version() != _groupsVersion) {
        _groupsAllow = CanvasGroup::InteractableAt(GetNode());
        _groupsTransformVersion = transformVersion;
        _groupsVersion = CanvasGroup::Version();
    }
    return _groupsAllow;
}

void Selectable::OnPointerDown(PointerEventData& event) {
    (void)event;
    if (!IsInteractable()) return;
    _pressed = true;
    UpdateLook(false);
}

void Selectable::OnPointerUp(PointerEventData& event) {
    (void)event;
    // Interactability is not asked here, so a release ends the press whatever has changed since.
    if (!_pressed) return;
    _pressed = false;
    UpdateLook(false);
}

Core::Color Selectable::TargetTint() const {
    if (!IsInteractable()) return _disabledColor;
    return _pressed ? _pressedColor : _normalColor;
}

float Selectable::TargetScale() const { return _pressed ? _pressedScale : 1.0f; }

void Selectable::SetDisabledLook(float grey, float alpha) {
    _disabledGrey = grey;
    _disabledAlpha = alpha;
    UpdateLook(true);
}

// Applied to every graphic under the control, so a face, its icon and its label read as one.
void Selectable::ApplyDisabledLook() {
    // With no grey and full alpha there is nothing to show, so the walk over the subtree is
    // spared.
    if (_disabledGrey <= 0 && _disabledAlpha >= 1) return;
    const bool disabled = !IsInteractable();
    // An enabled control passes 0 and 1, so the same call also takes the look off again.
    const float grey = disabled ? _disabledGrey : 0.0f;
    const float alpha = disabled ? _disabledAlpha : 1.0f;
    for (auto& graphic : GetNode().GetComponentsInChildren<Graphic>(true))
        if (graphic) graphic->SetDisabledLook(grey, alpha);
}

void Selectable::UpdateLook(bool instant) {
    if (!NodeRef()) return;
    if (_transition == Transition::Scale) ApplyDisabledLook();
    if (_transition == Transition::Scale) {
        // The present scale as a factor of the resting one, so a press or release in mid-fade goes
        // on from there: a rest of 2 now at 1.92 gives 0.96. Only x is read, and a rest of zero is
        // not divided by.
        const float current = _scaled ? GetNode().LocalScale().x / (_restScale.x != 0 ? _restScale.x : 1.0f) : 1.0f;
        // The resting scale is saved only while no squash is in progress; otherwise a
        // half-squashed size would become the new rest and the control would shrink with each
        // press.
        if (!_scaled) {
            _restScale = GetNode().LocalScale();
            _scaled = true;
        }
        _scaleFrom = current;
    }
    if (_transition == Transition::ColorTint) {
        if (auto graphic = _targetGraphic.Get()) _tintFrom = graphic->Color();
    }
    // Starting at the full duration makes t 1 in the OnUpdate below, which still runs because its
    // check is a strict "greater than".
    _lookTime = instant ? _fadeDuration : 0.0f;
    OnUpdate();
}

void Selectable::OnUpdate() {
    if (_wasInteractable != IsInteractable()) {
        // Flipped before UpdateLook, which calls back into OnUpdate: the inner call finds the flag
        // up to date and does the fade step, so the recursion ends there.
        _wasInteractable = !_wasInteractable;
        if (!_wasInteractable) _pressed = false;
        UpdateLook(false);
        return;
    }
    if (_lookTime > _fadeDuration) return;
    _lookTime += Time::UnscaledDelta();
    const float t = _fadeDuration > 0 ? std::min(1.0f, _lookTime / _fadeDuration) : 1.0f;
    if (_transition == Transition::Scale && _scaled) {
        // Halfway into a press from 1 towards 0.92 the factor is 0.96.
        const float factor = _scaleFrom + (TargetScale() - _scaleFrom) * t;
        GetNode().SetLocalScale(_restScale * factor);
        if (t >= 1 && !_pressed) _scaled = false;  // at rest: leave the scale to others
    } else if (_transition == Transition::ColorTint) {
        if (auto graphic = _targetGraphic.Get()) graphic->SetColor(Mix(_tintFrom, TargetTint(), t));
    }
    // Parks the timer past the end, so the look is not written again until UpdateLook restarts it.
    if (t >= 1) _lookTime = _fadeDuration + 1;
}

void Selectable::OnCreated() {
    // Taken first, so a control that starts out disabled is not seen as a change and faded.
    _wasInteractable = IsInteractable();
    if (_transition == Transition::ColorTint) UpdateLook(true);
    if (_transition == Transition::Scale) ApplyDisabledLook();
}

void Selectable::OnDisable() {
    _pressed = false;
    if (_transition == Transition::Scale && _scaled) {
        // Puts the size back at once, as a fade cut short here would leave the control squashed.
        GetNode().SetLocalScale(_restScale);
        _scaled = false;
    }
    _lookTime = _fadeDuration + 1;
}

void Selectable::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _interactable, _transition, _targetGraphic, _normalColor, _pressedColor, _disabledColor,
           _pressedScale, _fadeDuration, _disabledGrey, _disabledAlpha);
}

}  // namespace Quorlin::Stage
