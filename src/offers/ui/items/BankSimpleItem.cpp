/*
 * Shows one place of the bank either as a priced pack or as a rewarded advert. `SetInfo` takes the
 * button listeners off, stores the record, fills the texts of both faces and ends in
 * `SwitchToType`, which shows one face and wires its button. Taps come back through a shared
 * `SimpleBankButtons`: a buy tap leaves as `OnBuyClick`, while a watched advert is credited first
 * and then makes a bank window that is still open reload its items.
 */
#include "offers/ui/items/BankSimpleItem.h"

#include "framework/Debug.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "offers/ui/bank/BankWindow.h"
#include "offers/ui/items/BankItemParts.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "shell/hud/GameUIController.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BankSimpleItem);

namespace {

/// The advert's reward reaches the player whatever became of the item meanwhile: the reward
/// overlay credits it; without the HUD (a restart under way) it is credited at once.
void GrantAdvertReward(const Drops& reward) {
    // The reward goes one way or the other: the return after the overlay keeps it from being
    // applied a second time below.
    if (auto hud = GameUIController::Instance()) {
        hud->ShowRewardOverlay(reward, {}, DropManagement::All, "", true, true, true);
        return;
    }
    if (auto player = Player::Instance())
        if (auto drop = player->Drop()) drop->ApplyRealDrops(reward, true, true);
}

}  // namespace

void BankSimpleItem::Bind(Core::Fields& fields) {
    BaseBankItem::Bind(fields);
    FIELDS(fields, _bg, _simpleBg, _advBg, _simpleContainerCanvasGroup, _currencyLabel, _buyButton, _designImages,
           _advertisementContainerCanvasGroup, _advInfo, _watchButton);
    Stage::MarkAsset(fields, "simpleBg", Stage::AssetKind::Sprite);
    Stage::MarkAsset(fields, "advBg", Stage::AssetKind::Sprite);
}

void BankSimpleItem::SetInfo(const Core::Shared<BankLibItem>& record, const std::string& price, int rank, EType type) {
    // The listeners come back only in `SwitchToType` at the end, once the record, price and texts
    // are in place.
    Buttons().Unwire();
    _bankItem = record;
    _shownDesign = BankItemParts::ShowDesign(_designImages, rank, &_particles);
    // A reward without currency is only logged; the item is filled all the same.
    if (record)
        for (const auto& drop : record->drop)
            if (!drop.GetCurrency()) Core::Debug::LogError("Drop current list is null");
    if (_currencyLabel) _currencyLabel->SetText(std::to_string(record ? BankItemParts::CurrencySum(record->drop) : 0));
    if (_buyButton) _buyButton->SetText(price);
    // Without a locale the advert texts keep what they showed before.
    if (auto library = LocaleLibrary::Instance(); library && library->Locale()) {
        const auto& texts = library->Locale()->windows.bank;
        if (_advInfo) _advInfo->SetText(texts.watchAdsInfo);
        if (_watchButton) _watchButton->SetText(texts.watchAdsButton);
    }
    SwitchToType(type);
}

void BankSimpleItem::SwitchToType(EType type, bool withEffects) {
    (void)withEffects;
    _type = type;
    const bool advert = type == EType::Advertisement;
    BankItemParts::ShowGroup(_advertisementContainerCanvasGroup, advert);
    BankItemParts::ShowGroup(_simpleContainerCanvasGroup, !advert);
    const auto& sprite = advert ? _advBg : _simpleBg;
    // An empty sprite name leaves the background as it is.
    if (_bg && !sprite.empty()) _bg->SetSprite(sprite);
    Buttons().Wire(advert);
}

// Built at first use and then kept. `Setup` receives the two button references as they stand at
// that moment, so the first call must come after the fields are filled. The watched handler
// captures a reference to the item rather than a bare `this`, because an advert can end after the
// item has gone; `OnAdvertWatched` tests that reference before it uses it.
SimpleBankButtons& BankSimpleItem::Buttons() {
    if (!_buttons) {
        _buttons = Core::MakeShared<SimpleBankButtons>();
        auto self = Core::Ref<BankSimpleItem>(this);
        _buttons->Setup(
            _buyButton, _watchButton, Core::Callback<void()>(this, &BankSimpleItem::RaiseBuy),
            SimpleBankButtons::WatchedHandler::Unowned([self](const Drops& reward) { OnAdvertWatched(self, reward); }));
    }
    return *_buttons;
}

bool BankSimpleItem::IsAdvertWired() const { return _buttons && _buttons->IsAdvertWired(); }

void BankSimpleItem::LogAdsEvent(EAdType adType, EAdStatus status) const {
    if (_buttons) _buttons->LogAdsEvent(adType, status);
}

// A tap while no record is set raises nothing, so listeners get a record that exists.
void BankSimpleItem::RaiseBuy() {
    if (_bankItem) OnBuyClick.Raise(_bankItem);
}

void BankSimpleItem::OnAdvertWatched(const Core::Ref<BankSimpleItem>& item, const Drops& reward) {
    GrantAdvertReward(reward);
    // A bank that has closed meanwhile is filled afresh at its next opening.
    if (item && item->_rootController && item->_rootController->State() == BaseWindow::WindowState::Open)
        item->_rootController->ReloadItems();
}

std::int32_t BankSimpleItem::ItemId() const { return _bankItem ? _bankItem->id : 0; }

void BankSimpleItem::Lock() {
    if (_buyButton) _buyButton->Lock();
}

void BankSimpleItem::Unlock() {
    if (_buyButton) _buyButton->Unlock();
}

Core::Ref<Stage::Node> BankSimpleItem::ItemTransform() const { return Core::Ref<Stage::Node>(&GetNode()); }

void BankSimpleItem::SetAnimActive(bool active) {
    if (auto content = Content(); content && content->ActiveSelf() != active) content->SetActive(active);
}

void BankSimpleItem::SetParticleActive(bool active) {
    for (const auto& particle : _particles)
        if (particle) particle->SetActive(active);
}

void BankSimpleItem::OnDestroy() {
    // Taps are cut off before the event's listeners are dropped; the base call then ends the slide
    // and fade tweens.
    if (_buttons) _buttons->Unwire();
    OnBuyClick.Clear();
    BaseBankItem::OnDestroy();
}

}  // namespace Quorlin::Game
