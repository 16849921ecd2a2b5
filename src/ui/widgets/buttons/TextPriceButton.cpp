/*
 * Passes the price to the price group and the caption to the label, each of them optional, and
 * plays the click sound after the base handling.
 */
#include "ui/widgets/buttons/TextPriceButton.h"

#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/PriceGroup.h"

namespace Quorlin::Game {

STAGE_REGISTER(TextPriceButton);

void TextPriceButton::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _price, _textLabel);
}

void TextPriceButton::SetPrice(int count) {
    if (_price) _price->SetCurrency(count);
}

void TextPriceButton::SetText(const std::string& text) {
    if (_textLabel) _textLabel->SetText(text);
}

void TextPriceButton::SetPriceState(bool shown) {
    // Acts on the group's node alone; the amount is set separately by SetPrice.
    if (_price) _price->GetNode().SetActive(shown);
}

void TextPriceButton::PerformOnClick() {
    BaseButton::PerformOnClick();
    PlayClickSound();
}

}  // namespace Quorlin::Game
