/*
 * Shows a state by activating one of two nodes and deactivating the other. SetState stores the
 * flag first because UpdateIcons reads it; either node may be missing.
 */
#include "ui/widgets/buttons/IconChangeButton.h"

#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(IconChangeButton);

void IconChangeButton::Bind(Core::Fields& fields) {
    TwoStateButton::Bind(fields);
    FIELDS(fields, _iconFalse, _iconTrue);
}

void IconChangeButton::SetState(bool enabled) {
    _enabled = enabled;
    UpdateIcons();
}

void IconChangeButton::UpdateIcons() {
    if (_iconTrue) _iconTrue->SetActive(_enabled);
    if (_iconFalse) _iconFalse->SetActive(!_enabled);
}

}  // namespace Quorlin::Game
