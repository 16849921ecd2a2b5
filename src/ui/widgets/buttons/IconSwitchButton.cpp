/*
 * Shows a state by giving one image one of two sprites. SetState stores the flag and then draws
 * it, while SetSprite alone changes the picture and leaves the flag, so the two can differ until
 * the next SetState.
 */
#include "ui/widgets/buttons/IconSwitchButton.h"

#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(IconSwitchButton);

void IconSwitchButton::Bind(Core::Fields& fields) {
    TwoStateButton::Bind(fields);
    FIELDS(fields, _icon, _iconFalse, _iconTrue, _delay);
    Stage::MarkAsset(fields, "iconFalse", Stage::AssetKind::Sprite);
    Stage::MarkAsset(fields, "iconTrue", Stage::AssetKind::Sprite);
}

void IconSwitchButton::SetState(bool enabled) {
    _enabled = enabled;
    SetSprite(enabled);
}

void IconSwitchButton::SetSprite(bool state) {
    if (_icon) _icon->SetSprite(state ? _iconTrue : _iconFalse);
}

void IconSwitchButton::SetNativeSize() {
    if (_icon) _icon->SetNativeSize();
}

}  // namespace Quorlin::Game
