/*
 * Switches between two exclusive displays: icon and count label for a nonzero count, the complete
 * label for 0. Both SetCurrency overloads end in the same path, which sets visibility through
 * ShowCurrency before filling in the contents. Parts that are null are skipped throughout.
 */
#include "ui/widgets/PriceGroup.h"

#include "library/core/LocaleLibrary.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(PriceGroup);

namespace {

// Looked up on each call, so the text comes from the locale loaded at that moment; without a
// library or locale it is empty.
std::string PriceFreeText() {
    auto library = LocaleLibrary::Instance();
    if (!library || !library->Locale()) return {};
    return library->Locale()->windows.quest.freeQuestCompleteBtn;
}

}  // namespace

void PriceGroup::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _animator, _completeLabel);
    REQUIRED(fields, _currencyIcon, _currencyCountLabel);
}

void PriceGroup::SetCurrency(int count) { SetCurrency({}, count); }

void PriceGroup::SetCurrency(const std::string& sprite, int count) {
    // Only exactly 0 counts as free, and the sprite is then ignored; a negative count is printed
    // as a number.
    if (count == 0) {
        ShowCurrency(false);
        if (_completeLabel) _completeLabel->SetText(PriceFreeText());
        return;
    }
    ShowCurrency(true);
    if (!sprite.empty() && _currencyIcon) _currencyIcon->SetSprite(sprite);
    if (_currencyCountLabel) _currencyCountLabel->SetText(std::to_string(count));
}

void PriceGroup::ShowCurrency(bool show) {
    if (_currencyIcon) _currencyIcon->GetNode().SetActive(show);
    if (_currencyCountLabel) _currencyCountLabel->GetNode().SetActive(show);
    if (_completeLabel) _completeLabel->GetNode().SetActive(!show);
}

void PriceGroup::IdleAnimation() {
    if (_animator) _animator->Play(IdleState);
}

void PriceGroup::CompletionAnimation() {
    if (_animator) _animator->Play(CompletionState);
}

}  // namespace Quorlin::Game
