/*
 * Stores an on or off state, swaps the track's sprite and slides the knob to one of two guide
 * nodes. SetIsToggled and a click take the same path through UpdateView to Slide, which keeps a
 * single tween. The state changes at once, so IsToggled already gives the new value while the knob
 * still moves.
 */
#include "ui/widgets/buttons/ToggleSlideButton.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(ToggleSlideButton);

void ToggleSlideButton::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _isToggled, _background, _toggle, _enabledBackground, _disabledBackground, _leftGuiding,
           _rightGuiding);
    Stage::MarkAsset(fields, "enabledBackground", Stage::AssetKind::Sprite);
    Stage::MarkAsset(fields, "disabledBackground", Stage::AssetKind::Sprite);
}

void ToggleSlideButton::SetIsToggled(bool toggled) {
    _isToggled = toggled;
    UpdateView();
}

void ToggleSlideButton::UpdateView() {
    if (_isToggled)
        SetEnabledState();
    else
        SetDisabledState();
}

void ToggleSlideButton::SetEnabledState() {
    _isToggled = true;
    if (_background) _background->SetSprite(_enabledBackground);
    Slide(_rightGuiding, "ToggleSlideButton::SetEnabledState");
}

void ToggleSlideButton::SetDisabledState() {
    _isToggled = false;
    if (_background) _background->SetSprite(_disabledBackground);
    Slide(_leftGuiding, "ToggleSlideButton::SetDisabledState");
}

void ToggleSlideButton::Slide(const Core::Ref<Stage::Node>& guide, const char* info) {
    // A quick second flip takes over from the running slide instead of fighting it.
    _tween.Kill();
    if (!guide || !_toggle) return;
    // The guide's local x becomes the target for the knob's local x, which lines the two up when
    // both hang under the same parent.
    _tween = Core::DebugTweenShortcutExtensions::DOLocalMoveXDbg(_toggle->NodeRef(), info, guide->LocalPosition().x,
                                                                 TOGGLE_ANIM_DURATION);
}

void ToggleSlideButton::PerformOnClick() {
    BaseButton::PerformOnClick();
    SetIsToggled(!_isToggled);
}

void ToggleSlideButton::OnDestroy() {
    // Stops a running slide before the base teardown, so it does not go on moving the knob
    // afterwards.
    _tween.Kill();
    BaseButton::OnDestroy();
}

}  // namespace Quorlin::Game
