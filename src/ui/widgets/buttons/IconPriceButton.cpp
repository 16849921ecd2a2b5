/*
 * Forwards the price to the price group and the text to the icon's label, skipping whichever is
 * not bound.
 */
#include "ui/widgets/buttons/IconPriceButton.h"

#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/PriceGroup.h"

namespace Quorlin::Game {

STAGE_REGISTER(IconPriceButton);

void IconPriceButton::Bind(Core::Fields& fields) {
    BaseButton::Bind(fields);
    FIELDS(fields, _price, _iconLabel, _icon);
}

void IconPriceButton::SetPrice(int count) {
    if (_price) _price->SetCurrency(count);
}

void IconPriceButton::ShowIconLable() {
    // Acts on the label's node, not on its text, so visibility and wording are set independently
    // of each other.
    if (_iconLabel) _iconLabel->GetNode().SetActive(true);
}

void IconPriceButton::HideIconLable() {
    if (_iconLabel) _iconLabel->GetNode().SetActive(false);
}

void IconPriceButton::SetIconLabel(const std::string& text) {
    if (_iconLabel) _iconLabel->SetText(text);
}

}  // namespace Quorlin::Game
