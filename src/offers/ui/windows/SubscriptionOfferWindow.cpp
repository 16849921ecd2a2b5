/*
 * Sells a subscription and, once it is bought, pays out its daily reward from the same window.
 * Load binds the offer and picks one of three states: bought, discount or ordinary. That state
 * then decides the layout, the texts, which click handler the button gets and whether the
 * countdown is written. Buying goes through the purchase hooks of the base window, while
 * collecting asks the offer controller for the payable days and grants the goods directly. Both
 * paths end in SettleGrant, with the goods flying from the coin count, and then close the window.
 */
#include "offers/ui/windows/SubscriptionOfferWindow.h"

#include <utility>

#include "base/text/Format.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/SubscriptionOfferController.h"
#include "offers/ui/OldPrice.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "player/save/shop/SpecialOfferData.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(SubscriptionOfferWindow);

namespace {

// The window created last, set in OnCreated and emptied in OnDestroy.
Core::Ref<SubscriptionOfferWindow> gInstance;

/// The count of the first currency entry of the first record: the number the window shows for
/// a reward list.
int FirstCurrencyCount(const DropDataList& drops) {
    // A list without records, without currency or with an empty currency list counts as 0, so the
    // texts can always show a number.
    if (drops.empty() || !drops.front().data.currency || drops.front().data.currency->empty()) return 0;
    return drops.front().data.currency->front().count;
}

}  // namespace

Core::Ref<SubscriptionOfferWindow> SubscriptionOfferWindow::Instance() { return gInstance; }

void SubscriptionOfferWindow::Bind(Core::Fields& fields) {
    OfferWindow::Bind(fields);
    FIELDS(fields, _notBoughtLayout, _boughtLayout, _discount, _mainBg, _mainBgItem, _itemBg, _itemBgPic, _boughtItem,
           _dailyPrices, _descriptionLabel, _oldPriceLabel, _boughtDescriptionHeader, _boughtDescriptionSmall,
           _boughtDescriptionTimeLeft, _boughtTimeLeft, _coinsCount, _buyButton, _normalButton, _disabledButton);
    REQUIRED(fields, _buyButton, _coinsCount);
    // These two fields hold sprite names rather than objects; SetButtonState puts one or the other
    // on the buy button.
    MarkAsset(fields, "normalButton", Stage::AssetKind::Sprite);
    MarkAsset(fields, "disabledButton", Stage::AssetKind::Sprite);
}

void SubscriptionOfferWindow::OnCreated() {
    OfferWindow::OnCreated();
    gInstance = Core::Ref<SubscriptionOfferWindow>(this);
}

void SubscriptionOfferWindow::OnDestroy() {
    // Only the window that is registered clears the reference. If a newer one has taken its place,
    // destroying the older leaves it alone.
    if (gInstance.Get() == this) gInstance = {};
    OfferWindow::OnDestroy();
}

// Null when the bound offer is of another kind; Load refuses such an offer before it uses the
// result.
SubscriptionOfferController* SubscriptionOfferWindow::Subscription() const {
    return OfferAs<SubscriptionOfferController>();
}

bool SubscriptionOfferWindow::Load(Core::Callback<void()> onDone) {
    if (!BindOffer(BankType::SubscriptionDisposable) || !Subscription()) return false;
    KeepCloseCallback(std::move(onDone));
    _bankLibItem = MainBankItem();
    // The goods are emptied here because ShowBought and ShowNotBought add to them. Without this,
    // each reopening would pile another set onto the last.
    _dropData = Drops();
    SetTitle(Locale().subscriptionOffer.title);
    // Removing before adding keeps one subscription to the event, however often the window is
    // loaded.
    Subscription()->DiscountStarted.Remove(this, &SubscriptionOfferWindow::OnDiscountStarted);
    Subscription()->DiscountStarted.Add(this, &SubscriptionOfferWindow::OnDiscountStarted);
    // A recorded start of the purchase means the subscription is already owned.
    if (Offer()->Data()->beginBuyTime > 0)
        ShowBought();
    else
        ShowNotBought();
    const auto daily = std::to_string(FirstCurrencyCount(_bankLibItem->dailyDrop));
    for (const auto& label : _dailyPrices) SetText(label, daily);
    Offer()->OnShowSpecialWindow();
    // Needs the state that ShowBought or ShowNotBought has just set, since an owned subscription
    // shows no old price.
    ShowOldPrice();
    RequestArt(_bankLibItem);
    ResetCountdown();
    UpdateCountdown();
    return true;
}

// The number of days that can be collected now, or 0 without a subscription offer.
std::int32_t SubscriptionOfferWindow::DaysToPay() const {
    auto* subscription = Subscription();
    return subscription ? subscription->DaysPayable(Utils::TimeUtil::GetTimestamp()) : 0;
}

void SubscriptionOfferWindow::ShowBought() {
    _state = EState::Bought;
    const auto& texts = Locale().subscriptionOffer;
    const std::int32_t days = DaysToPay();
    // The total for all payable days: 3 days at 50 a day show "150", and the loop below adds the
    // daily goods three times to match.
    SetText(_coinsCount, std::to_string(days * FirstCurrencyCount(_bankLibItem->dailyDrop)));
    for (std::int32_t day = 0; day < days; ++day) _dropData.AddToDrops(_bankLibItem->dailyDrop);
    SetShown(_boughtLayout, true);
    SetShown(_notBoughtLayout, false);
    SetShown(_discount, false);
    SetText(_boughtDescriptionHeader, texts.boughtDescriptionHeader);
    SetText(_boughtDescriptionSmall, texts.boughtDescriptionSmall);
    SetText(_boughtDescriptionTimeLeft, texts.boughtDescriptionTimeLeft);
    _buyButton->SetText(texts.getButton);
    // With nothing to collect the button stays visible but is locked and takes the disabled
    // sprite.
    SetButtonState(Subscription()->CanGetDailyReward() && days > 0);
}

void SubscriptionOfferWindow::ShowNotBought() {
    // The discount flag is read here and nowhere else, so it takes effect at a Load and not while
    // the window is open.
    _state = _isDiscount ? EState::Discount : EState::Ordinary;
    const auto& texts = Locale().subscriptionOffer;
    const int main = FirstCurrencyCount(_bankLibItem->drop);
    const int daily = FirstCurrencyCount(_bankLibItem->dailyDrop);
    // The discount form sells the same set as the ordinary one: a purchase always pays its goods.
    _dropData.AddToDrops(_bankLibItem->drop);
    _dropData.AddToDrops(_bankLibItem->dailyDrop);
    if (_state == EState::Discount) {
        SetText(_coinsCount, Core::Format("{0} + {1}", main, main));
        SetText(_descriptionLabel, texts.notBoughtDescriptionDiscount);
    } else {
        // The immediate amount and the daily one: 100 and 20 show as "100 + 20".
        SetText(_coinsCount, Core::Format("{0} + {1}", main, daily));
        // If the localized text cannot be formatted with the two numbers, it is shown unformatted
        // instead of being left out.
        SetText(_descriptionLabel,
                Core::TryFormat(texts.notBoughtDescription, main, daily).value_or(texts.notBoughtDescription));
    }
    SetShown(_notBoughtLayout, true);
    SetShown(_discount, _state == EState::Discount);
    SetShown(_boughtLayout, false);
    _buyButton->SetText(AppPurchasingUtil::GetStoreLocalizedPrice(*_bankLibItem));
    SetButtonState(true);
}

void SubscriptionOfferWindow::ShowOldPrice() {
    if (!_oldPriceLabel) return;
    // A factor of 1 or less means there is no higher price to show, so the label is hidden.
    const bool shown = _state != EState::Bought && _bankLibItem->priceFactor > 1;
    _oldPriceLabel->GetNode().SetActive(shown);
    if (shown)
        _oldPriceLabel->SetText(OldPrice::Text(AppPurchasingUtil::GetStoreLocalizedPriceNumber(*_bankLibItem),
                                               _bankLibItem->priceFactor,
                                               AppPurchasingUtil::GetStoreLocalizedPrice(*_bankLibItem)));
}

void SubscriptionOfferWindow::BuildArt() {
    SetSprite(_mainBg, "mainBg");
    SetSprite(_mainBgItem, "mainBgItem");
    SetSprite(_itemBg, "windowBg");
    SetSprite(_itemBgPic, "itemImage");
    SetSprite(_boughtItem, "itemImage");
}

// Leaves the image as it is when the image, the offer's factory or the named sprite is missing, so
// incomplete art does not stop the window.
void SubscriptionOfferWindow::SetSprite(const Core::Ref<Stage::Image>& image, const std::string& name) const {
    const auto& factory = OfferFactory();
    if (!image || !factory) return;
    if (auto sprite = factory->GetSprite(name, true)) image->SetSprite(sprite->Name());
}

// Changes the look and the lock together. An empty sprite name keeps the current picture, but the
// button is still locked or unlocked.
void SubscriptionOfferWindow::SetButtonState(bool enabled) {
    if (auto image = _buyButton->GetNode().GetComponent<Stage::Image>()) {
        const auto& sprite = enabled ? _normalButton : _disabledButton;
        if (!sprite.empty()) image->SetSprite(sprite);
    }
    if (enabled)
        _buyButton->Unlock();
    else
        _buyButton->Lock();
}

void SubscriptionOfferWindow::ReloadContent() {
    // A reused window is not prepared again: its buttons are wired here.
    AttachListeners();
    OfferWindow::ReloadContent();
}

void SubscriptionOfferWindow::AttachListeners() {
    DetachListeners();
    // The button has one handler at a time, collecting when bought and buying otherwise, so the
    // state must be set before this runs.
    if (_state == EState::Bought) {
        _buyButton->AddClickListener(this, &SubscriptionOfferWindow::OnGetButtonClick);
        _getWired = true;
    } else {
        _buyButton->AddClickListener(this, &SubscriptionOfferWindow::OnBuyButtonClick);
        _buyWired = true;
    }
    OfferWindow::AttachListeners();
}

void SubscriptionOfferWindow::DetachListeners() {
    // The flags tell which handler was really attached. The state cannot, because a new Load may
    // have changed it since then.
    if (_buyWired) _buyButton->RemoveClickListener(this, &SubscriptionOfferWindow::OnBuyButtonClick);
    if (_getWired) _buyButton->RemoveClickListener(this, &SubscriptionOfferWindow::OnGetButtonClick);
    _buyWired = _getWired = false;
    OfferWindow::DetachListeners();
}

void SubscriptionOfferWindow::WriteCountdown(std::int32_t leftSeconds) {
    // Only the bought layout has a running time to show; in the other states the tick writes
    // nothing.
    if (_state == EState::Bought) SetText(_boughtTimeLeft, Utils::TimeUtil::SecondsToTimeString(leftSeconds));
}

PurchaseFlow::Settings SubscriptionOfferWindow::PurchaseSettings() const {
    auto settings = OfferWindow::PurchaseSettings();
    settings.alertOnError = false;
    settings.grant = PurchaseFlow::EGrant::Animated;
    return settings;
}

void SubscriptionOfferWindow::OnBuyButtonClick(Core::Ref<BaseButton>) {
    // An owned subscription is not bought again, even if a click reaches this handler.
    if (_state == EState::Bought || !_bankLibItem) return;
    Buy(_bankLibItem, _dropData);
}

void SubscriptionOfferWindow::OnPurchaseLock() { LockInteraction(); }

void SubscriptionOfferWindow::OnPurchaseUnlock() { AllowInteraction(); }

void SubscriptionOfferWindow::OnPurchaseGranting(const Core::Shared<BankLibItem>&, const PurchasingResult&) {
    if (auto* subscription = Subscription()) subscription->OnBought(BaseSpecialOfferController::Now);
}

void SubscriptionOfferWindow::OnPurchased(const Core::Shared<BankLibItem>&, const PurchasingResult&,
                                          const Drops& goods) {
    // The discount ends with the purchase, so it does not carry over to a later showing.
    _isDiscount = false;
    SettleGrant(goods, Purchase().TransactionId(), FlightStart());
    CloseAfterPurchase();
}

void SubscriptionOfferWindow::OnGetButtonClick(Core::Ref<BaseButton>) {
    auto* subscription = Subscription();
    // Asked again at the click, since the offer's answer may have changed after the button was
    // enabled.
    if (_state != EState::Bought || !subscription || !subscription->CanGetDailyReward()) return;
    // The take pays the days the offer counts at this moment.
    const std::int32_t days = subscription->TryGetDailyReward();
    // Built anew from the days just taken rather than from _dropData, which was filled when the
    // window opened. If 2 days were shown and the take returns 3, three daily sets are granted.
    Drops drops;
    for (std::int32_t day = 0; day < days; ++day) drops.AddToDrops(_bankLibItem->dailyDrop);
    GrantDrops(drops);
    Close();
}

// Applies the goods to the player and passes the result of that to SettleGrant for the flight and
// the counters. Empty goods or a missing player grant nothing, and the caller closes the window
// all the same.
void SubscriptionOfferWindow::GrantDrops(const Drops& drops) {
    auto player = Player::Instance();
    auto drop = player ? player->Drop() : Core::Ref<DropController>();
    if (drops.IsEmpty() || !drop) return;
    SettleGrant(drops, drop->ApplyAnimatedDrop(drops), FlightStart());
}

// A single starting point, the coin count, for both the purchase and the daily reward.
std::vector<glm::vec3> SubscriptionOfferWindow::FlightStart() const {
    return {FlightStartOf(_coinsCount ? _coinsCount->NodeRef() : Core::Ref<Stage::Node>())};
}

// Only notes the discount; an open window keeps its present form and price.
void SubscriptionOfferWindow::OnDiscountStarted() { _isDiscount = true; }

void SubscriptionOfferWindow::OnCloseClick(Core::Ref<BaseButton> button) {
    // Closing by the button gives up the discount form: the next Load shows the ordinary one
    // unless DiscountStarted has fired again.
    _isDiscount = false;
    OfferWindow::OnCloseClick(std::move(button));
}

}  // namespace Quorlin::Game
