/*
 * Switches toggles on and off and holds grouped ones to a single choice. Taps and calls go through
 * SetIsOn, which stores the state, updates the graphic and tells the group; the group then calls
 * SetIsOn(false) on the others. A toggle registers when created or given a group, and leaves when
 * destroyed.
 */
#include "stage/canvas/controls/Toggle.h"

#include <algorithm>

#include "stage/canvas/graphics/Graphic.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Toggle);
STAGE_REGISTER(ToggleGroup);

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == _isOn) return;
    // In a group that must keep one toggle on, the one that is on stays on.
    if (!on && _group && !_group->AllowSwitchOff() && _group->ActiveToggle().Get() == this) return;
    _isOn = on;
    ShowGraphic();
    // The others go off before this toggle's own event: with A on, tapping B raises A's false,
    // then B's true. B's state is already stored, so A's listeners find it on.
    if (on && _group) _group->NotifyToggleOn(*this, notify);
    if (notify) {
        // Keeps the toggle alive until the raise ends, even if a listener drops its last owner.
        auto self = Ref<Toggle>(this).Lock();
        OnValueChanged.Raise(_isOn);
    }
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group) _group->Unregister(*this);
    _group = group;
    if (_group) {
        _group->Register(*this);
        if (_isOn) _group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetGraphic(Ref<Graphic> graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (auto graphic = _graphic.Get()) graphic->SetAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& event) {
    (void)event;
    if (!IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::Bind(Core::Fields& fields) {
    Selectable::Bind(fields);
    FIELDS(fields, _isOn, _group, _graphic);
}

void Toggle::OnCreated() {
    Selectable::OnCreated();
    if (_group) {
        _group->Register(*this);
        // Silent, as this is loaded state: of two toggles loaded on, the one created later stays
        // on.
        if (_isOn) _group->NotifyToggleOn(*this, false);
    }
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (_group) _group->Unregister(*this);
    OnValueChanged.Clear();
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : _toggles)
        if (toggle && toggle->IsOn()) return toggle;
    return {};
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = _allowSwitchOff;
    _allowSwitchOff = true;
    // Walks a copy, since a listener may register or unregister toggles meanwhile.
    for (auto toggle : std::vector<Ref<Toggle>>(_toggles))
        if (toggle) toggle->SetIsOn(false, notify);
    _allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    Ref<Toggle> ref(&toggle);
    if (std::find(_toggles.begin(), _toggles.end(), ref) == _toggles.end()) _toggles.push_back(ref);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    const bool allow = _allowSwitchOff;
    // Lifted for the loop, or SetIsOn would refuse to switch off the toggle that ActiveToggle
    // finds.
    _allowSwitchOff = true;
    for (auto toggle : std::vector<Ref<Toggle>>(_toggles))
        if (toggle && toggle.Get() != &on) toggle->SetIsOn(false, notify);
    _allowSwitchOff = allow;
}

void ToggleGroup::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _allowSwitchOff);
}

}  // namespace Quorlin::Stage
