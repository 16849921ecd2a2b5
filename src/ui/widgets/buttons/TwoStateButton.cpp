/*
 * Turns a click into SetState with the opposite value, then plays the sound. Each derived switch
 * must store _enabled itself, or every click would ask for the same state.
 */
#include "ui/widgets/buttons/TwoStateButton.h"

#include "stage/canvas/graphics/Text.h"

namespace Quorlin::Game {

void TwoStateButton::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _enabled, _label);
}

void TwoStateButton::SetLabel(const std::string& text) {
    if (_label) _label->SetText(text);
}

void TwoStateButton::PerformOnClick() {
    BaseButton::PerformOnClick();
    SetState(!_enabled);
    PlayClickSound();
}

}  // namespace Quorlin::Game
