/*
 * Shows one market record with either a price button or an advert button, and raises the same
 * event with the record whichever is tapped. Both fills store the record, show the first boost of
 * a reward and switch the two buttons so that one is active. The listeners are added once at
 * creation and serve every later fill.
 */
#include "offers/ui/items/UiSimpleMarketItem.h"

#include "library/core/LocaleLibrary.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/rewards/DropItem.h"
#include "offers/ui/items/BankBoostItem.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(UiSimpleMarketItem);

void UiSimpleMarketItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _boostImage, _countLabel, _buyButton, _advButton, _priceIcoTransform, _btnAnimator);
}

void UiSimpleMarketItem::OnCreated() {
    for (const auto& button : {_buyButton, _advButton}) {
        if (!button) continue;
        // Removing first keeps a single listener for each button should this run again.
        button->RemoveClickListener(this, &UiSimpleMarketItem::OnButton);
        button->AddClickListener(this, &UiSimpleMarketItem::OnButton);
    }
    ActivateAnimations();
}

void UiSimpleMarketItem::OnEnable() { _btnLoop.Resume(); }

void UiSimpleMarketItem::OnDestroy() {
    _btnLoop.Stop();
    for (const auto& button : {_buyButton, _advButton})
        if (button) button->RemoveClickListener(this, &UiSimpleMarketItem::OnButton);
    OnBuyClick.Clear();
}

void UiSimpleMarketItem::OnButton(Core::Ref<BaseButton>) {
    if (_marketItem) OnBuyClick.Raise(_marketItem);
}

void UiSimpleMarketItem::ShowReward(const Drops& reward) {
    // The whole reward is kept, although only its first boost is shown.
    _reward = reward;
    // A reward without boosts leaves the picture and the count as they were.
    if (reward.boosts.empty() || !reward.boosts.front()) return;
    const auto& boost = *reward.boosts.front();
    if (_boostImage) {
        const auto sprite = BankBoostItem::UiSpriteOf(boost.id);
        // A boost without a sprite name keeps the old picture, while the count below still
        // changes.
        if (!sprite.empty()) _boostImage->SetSprite(sprite);
    }
    if (_countLabel) _countLabel->SetText(std::to_string(boost.value));
}

void UiSimpleMarketItem::SetInfo(const Core::Shared<MarketLibItem>& record) {
    _marketItem = record;
    // A null record gives an empty reward, so the old picture and count stay, the price reads 0
    // and taps raise nothing.
    ShowReward(record ? record->Drop() : Drops());
    if (_buyButton) {
        _buyButton->GetNode().SetActive(true);
        _buyButton->SetText(std::to_string(record ? record->GetPrice().GetHard() : 0));
    }
    if (_advButton) _advButton->GetNode().SetActive(false);
}

void UiSimpleMarketItem::SetAdvInfo(const Core::Shared<MarketLibItem>& record, const Drops& reward) {
    _marketItem = record;
    // The reward comes from the caller here, not from the record's own drop.
    ShowReward(reward);
    if (_advButton) {
        _advButton->GetNode().SetActive(true);
        auto library = LocaleLibrary::Instance();
        // Without a locale the button keeps its present caption but is still shown.
        if (library && library->Locale()) _advButton->SetText(library->Locale()->windows.reward.buyBtn);
    }
    if (_buyButton) _buyButton->GetNode().SetActive(false);
}

void UiSimpleMarketItem::ActivateAnimations() { _btnLoop.Start(*this, _btnAnimator, HighlightLoop::Clips{}); }

std::int32_t UiSimpleMarketItem::ItemId() const { return _marketItem ? _marketItem->id : 0; }

// Both buttons are locked, since which one is visible depends on the last fill and may change
// while the item is locked.
void UiSimpleMarketItem::Lock() {
    if (_buyButton) _buyButton->Lock();
    if (_advButton) _advButton->Lock();
}

void UiSimpleMarketItem::Unlock() {
    if (_buyButton) _buyButton->Unlock();
    if (_advButton) _advButton->Unlock();
}

Core::Ref<Stage::Node> UiSimpleMarketItem::ItemTransform() const { return Core::Ref<Stage::Node>(&GetNode()); }

}  // namespace Quorlin::Game
