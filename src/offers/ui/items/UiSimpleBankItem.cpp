#include "offers/ui/items/UiSimpleBankItem.h"

#include "library/records/BankLibItem.h"
#include "library/records/EAdsPlace.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "offers/ui/items/BankItemParts.h"
#include "shell/widgets/RewardedAdButton.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(UiSimpleBankItem);

void UiSimpleBankItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _currencyLabel, _currencyIcon, _x2Image, _buyButton, _watchButton, _simpleContainerCanvasGroup,
           _advertisementContainerCanvasGroup, _icoAnimator, _btnAnimator, _watchAnimator);
}

void UiSimpleBankItem::SetInfo(const Core::Shared<BankLibItem>& record, const std::string& price, EType type) {
    _bankItem = record;
    _type = type;
    if (record) SetDropInfo(record->drop, false);
    if (_buyButton) _buyButton->SetText(price);
    BankItemParts::ShowGroup(_advertisementContainerCanvasGroup, type == EType::Advertisement);
    BankItemParts::ShowGroup(_simpleContainerCanvasGroup, type == EType::Simple);
    Wire();
}

void UiSimpleBankItem::SetDropInfo(const DropDataList& drops, bool doubled) {
    if (_currencyLabel) _currencyLabel->SetText(std::to_string(BankItemParts::CurrencySum(drops)));
    if (_x2Image) _x2Image->SetActive(doubled);
}

void UiSimpleBankItem::Unwire() {
    if (_buyButton) _buyButton->RemoveClickListener(this, &UiSimpleBankItem::OnBuyButton);
    if (_watchButton) _watchButton->RemoveClickListener(this, &UiSimpleBankItem::OnWatchButton);
}

void UiSimpleBankItem::Wire() {
    Unwire();
    if (_type == EType::Advertisement) {
        if (_watchButton) _watchButton->AddClickListener(this, &UiSimpleBankItem::OnWatchButton);
        _advDrop = GameAdsController::GetDrops(EAdsPlace::Bank);
        GameAnalyticsController::LogAdsEvent(_advDrop ? &*_advDrop : nullptr, EAdsPlace::Bank, EAdType::Rewarded,
                                             EAdStatus::Available);
        return;
    }
    if (_buyButton) _buyButton->AddClickListener(this, &UiSimpleBankItem::OnBuyButton);
}

void UiSimpleBankItem::OnBuyButton(Core::Ref<BaseButton>) {
    if (_bankItem) OnBuyClick.Raise(_bankItem, _currencyIcon ? _currencyIcon->Position() : GetNode().Position());
}

void UiSimpleBankItem::OnWatchButton(Core::Ref<BaseButton>) {
    auto self = Core::Ref<UiSimpleBankItem>(this);
    Unwire();
    RewardedAdButton::TryShowRewardedAd(
        EAdsPlace::Bank, _advDrop, RewardedAdButton::OutcomeCallback(this, [self](RewardedAdButton::Outcome outcome) {
            if (!self) return;
            // Offline, refused or skipped it takes a tap again; a failed or watched advert leaves
            // it for its owner to fill again.
            if (outcome == RewardedAdButton::Outcome::Offline || outcome == RewardedAdButton::Outcome::Refused ||
                outcome == RewardedAdButton::Outcome::NotWatched)
                self->Wire();
        }));
}

void UiSimpleBankItem::ActivateAnimations() {
    if (!GetNode().ActiveInHierarchy()) return;
    StopLoops();
    HighlightLoop::Clips icon;
    icon.highlight = "bankIcoLighting0";
    _icoLoop.Start(*this, _icoAnimator, icon);
    if (_type == EType::Simple)
        _btnLoop.Start(*this, _btnAnimator, HighlightLoop::Clips{});
    else
        _btnLoop.Start(*this, _watchAnimator, HighlightLoop::Clips{});
}

void UiSimpleBankItem::StopLoops() {
    _icoLoop.Stop();
    _btnLoop.Stop();
}

std::int32_t UiSimpleBankItem::ItemId() const { return _bankItem ? _bankItem->id : 0; }

void UiSimpleBankItem::Lock() {
    if (_buyButton) _buyButton->Lock();
}

void UiSimpleBankItem::Unlock() {
    if (_buyButton) _buyButton->Unlock();
}

Core::Ref<Stage::Node> UiSimpleBankItem::ItemTransform() const { return Core::Ref<Stage::Node>(&GetNode()); }

void UiSimpleBankItem::OnDestroy() {
    StopLoops();
    _sequence.Kill();
    Unwire();
    OnBuyClick.Clear();
}

}  // namespace Quorlin::Game
