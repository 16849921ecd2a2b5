/*
 * Joins a label to a slide switch. OnCreated subscribes to the switch's clicks; OnToggle then
 * copies the switch's state into isSettingToggled before raising the listeners, so they can read
 * the new value there.
 */
#include "ui/widgets/buttons/SettingGroup.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/buttons/ToggleSlideButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(SettingGroup);

void SettingGroup::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, isSettingToggled, _label);
    REQUIRED(fields, _toggleButton);
}

void SettingGroup::OnCreated() {
    if (_toggleButton) _toggleButton->AddClickListener(this, &SettingGroup::OnToggle);
}

void SettingGroup::SetSetting(const std::string& name, bool toggled) {
    if (_label) _label->SetText(name);
    if (_toggleButton) _toggleButton->SetIsToggled(toggled);
}

void SettingGroup::OnToggle(Core::Ref<BaseButton> button) {
    (void)button;
    // The state is read from the switch because the click event carries only the button.
    isSettingToggled = _toggleButton->IsToggled();
    _listener.Raise();
}

}  // namespace Quorlin::Game
