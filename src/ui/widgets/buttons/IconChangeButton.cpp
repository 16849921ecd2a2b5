#include "ui/widgets/buttons/IconChangeButton.h"

#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(IconChangeButton);

void IconChangeButton::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _enabled, _iconFalse, _iconTrue, _label);
}

void IconChangeButton::SetState(bool enabled) {
    _enabled = enabled;
    UpdateIcons();
}

void IconChangeButton::UpdateIcons() {
    if (_iconTrue) _iconTrue->SetActive(_enabled);
    if (_iconFalse) _iconFalse->SetActive(!_enabled);
}

void IconChangeButton::SetLabel(const std::string& text) {
    if (_label) _label->SetText(text);
}

void IconChangeButton::PerformOnClick() {
    BaseButton::PerformOnClick();
    SetState(!_enabled);
    PlayClickSound();
}

}  // namespace Quorlin::Game
