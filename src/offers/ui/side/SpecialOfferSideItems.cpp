/*
 * Gives the offers' side panel items their behaviour and registers their component types. The
 * subscription item switches between a reminder and a timer. The money box item shows a counter
 * and a picture that both follow the crystals collected so far, read anew from the offer's
 * controller. GetIcon remembers the picture it asked for in _shownIcon, and PerformUpdate compares
 * that with IconName to see when the picture has to change.
 */
#include "offers/ui/side/SpecialOfferSideItems.h"

#include "library/core/LocaleLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/MoneyBoxSpecialOfferController.h"
#include "player/save/shop/SpecialOfferData.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(SimpleSpecialOfferItem);
STAGE_REGISTER(WithImageSpecialOfferItem);
STAGE_REGISTER(FirstPaySpecialOfferItem);
STAGE_REGISTER(ConversionEventSpecialOfferItem);
STAGE_REGISTER(WithImageEventSpecialOfferItem);
STAGE_REGISTER(DecorPlusNpcSkinSpecialOfferItem);
STAGE_REGISTER(DoubleSpecialOfferWithSkinItem);
STAGE_REGISTER(NpcSkinConversionSpecialOfferItem);
STAGE_REGISTER(NpcSkinConversionForAdsSpecialOfferItem);
STAGE_REGISTER(AfkSpecialOfferItem);
STAGE_REGISTER(SubscriptionSpecialOfferItem);
STAGE_REGISTER(MoneyBoxSpecialOfferPanel);

namespace {

/// Switches the object only when it is not in the wanted state already.

}  // namespace

// ---- The subscription ----

void SubscriptionSpecialOfferItem::Bind(Core::Fields& fields) {
    SpecialOfferSidePanelItem::Bind(fields);
    FIELDS(fields, _reminder, _timer);
}

void SubscriptionSpecialOfferItem::PerformUpdate() {
    const auto& offer = Offer();
    const auto& entry = offer ? offer->Data() : Core::Shared<Save::SpecialOfferItem>();
    // The reminder needs both a recorded beginBuyTime and no time left; in all other cases, a
    // missing offer included, the timer is shown.
    const bool remind = offer && offer->GetLeftTime() == 0 && entry && entry->beginBuyTime > 0;
    SetShown(_reminder, remind);
    SetShown(_timer, !remind);
}

// ---- The money box ----

void MoneyBoxSpecialOfferPanel::Bind(Core::Fields& fields) {
    SpecialOfferSidePanelItem::Bind(fields);
    FIELDS(fields, _timer, _counter, _counterText);
}

std::string MoneyBoxSpecialOfferPanel::CounterText() const {
    auto box = Core::RefCast<MoneyBoxSpecialOfferController>(Offer());
    const auto& bank = box ? box->BankItem() : Core::Shared<BankLibItem>();
    const int collected = box ? box->CollectedCrystalCount() : 0;
    // With a maxCurrency of 500, 499 collected shows "499" and 500 shows the full label. Without a
    // controller the count is 0 and the text is "0".
    if (!bank || collected < bank->maxCurrency) return std::to_string(collected);
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale()->panels.moneyBox.fullLabel : std::string();
}

void MoneyBoxSpecialOfferPanel::UpdateCounter() {
    if (!_counterText) return;
    _counterText->SetText(CounterText());
    // The number shrinks until it fits beside the picture.
    float size = CounterFontSize;
    // Starts from the full size at every update, so a text that has become shorter grows back. The
    // loop stops at size 1 even if the text is still too wide.
    _counterText->SetFontSize(size);
    while (size > 1 && _counterText->PreferredSize().x > CounterMaxWidth) _counterText->SetFontSize(--size);
}

void MoneyBoxSpecialOfferPanel::PlayShowAnimation() {
    // The text is set before the animation, so the panel does not come in with an old number.
    UpdateCounter();
    SpecialOfferSidePanelItem::PlayShowAnimation();
}

std::string MoneyBoxSpecialOfferPanel::IconName() const {
    auto box = Core::RefCast<MoneyBoxSpecialOfferController>(Offer());
    const auto& bank = box ? box->BankItem() : Core::Shared<BankLibItem>();
    // Reaching the minimum is enough: with a minCurrency of 100, 99 crystals keep the first
    // picture and 100 bring the second.
    const bool enough = box && bank && box->CollectedCrystalCount() >= bank->minCurrency;
    return enough ? "icon2.png" : "icon1.png";
}

Core::Shared<Stage::Sprite> MoneyBoxSpecialOfferPanel::GetIcon() {
    auto factory = Offer() ? Offer()->Factory() : Core::Shared<IAssetFactory>();
    if (!factory) return {};
    // Remembered only when there is a factory to ask; otherwise PerformUpdate would take the
    // picture for already changed.
    _shownIcon = IconName();
    return factory->GetSprite(_shownIcon, true);
}

void MoneyBoxSpecialOfferPanel::PerformUpdate() {
    // The box reached its minimum since the picture was put in place: the other picture, at once.
    if (IconIsReady() && IconName() != _shownIcon) SetIconSprite(GetIcon());
    // A negative time does not count as the last hour, so the counter stays. A time equal to
    // LastHourSeconds also still shows the counter; one second less brings the timer.
    const bool lastHour = LastShownTime() >= 0 && LastShownTime() < LastHourSeconds;
    SetShown(_timer, lastHour);
    SetShown(_counter, !lastHour);
}

}  // namespace Quorlin::Game
