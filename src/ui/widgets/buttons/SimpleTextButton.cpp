/*
 * Writes the same text to the normal and the disabled label, so the caption matches in both looks.
 * Either label may be missing, and the click sound follows the base handling.
 */
#include "ui/widgets/buttons/SimpleTextButton.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(SimpleTextButton);

void SimpleTextButton::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _textLabel, _textDisableLabel);
}

void SimpleTextButton::SetText(const std::string& text) {
    if (_textLabel) _textLabel->SetText(text);
    if (_textDisableLabel) _textDisableLabel->SetText(text);
}

void SimpleTextButton::PerformOnClick() {
    BaseButton::PerformOnClick();
    PlayClickSound();
}

}  // namespace Quorlin::Game
