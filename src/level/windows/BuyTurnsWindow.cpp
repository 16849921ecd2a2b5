/*
 * Sells one bank record through the store and shows its rewards as cells. Load fills the texts,
 * rebuilds the cells and logs the show; a buy click locks the buttons, subscribes to the shared
 * purchasing service and starts the purchase. The result handler unsubscribes again, then either
 * unlocks the buttons for another try or hands the rewards to the caller, logs the sale and
 * closes. The bank button closes this window too, but arranges for the same offer to open again
 * afterwards. The level of the last show is static, so it is shared by all instances.
 */
#include "level/windows/BuyTurnsWindow.h"

#include <fmt/format.h>

#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "level/windows/LevelWindowPlaces.h"
#include "library/records/shop/BankLibItem.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/DropManagement.h"
#include "monetization/purchasing/GameBillingProduct.h"
#include "monetization/purchasing/PurchasingService.h"
#include "monetization/purchasing/PurchasingTypes.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "shell/flights/UIDrop.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/WhenClosed.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BuyTurnsWindow);

namespace {

constexpr const char* kOfferAvailable = "bank_available";
constexpr const char* kManualShow = "manual";
constexpr const char* kFirstShow = "first";
constexpr const char* kBankPlace = "main_location";
constexpr const char* kBankBuyType = "bank_buy";

// Gives -1 when there is no player or no level controller.
int CurrentLevelOrder() {
    auto player = Player::Instance();
    auto levels = player ? player->Levels() : Ref<LevelController>();
    return levels ? static_cast<int>(levels->CurrentLevelOrder()) : -1;
}

}  // namespace

void BuyTurnsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _title, _boostTurnsLabel, _dropPlace, _buyBtn, _bankBtn, _moreOffersTextst, _moneyCellTemplate,
           _otherCellTemplate);
}

// Without a record the window still loads, with no rewards, an empty title and an empty price, and
// no show is logged. OnBuyClick then does nothing.
void BuyTurnsWindow::Load(Core::Shared<BankLibItem> bankItem, Core::Callback<void(const Drops&)> onBuy) {
    _bankItem = std::move(bankItem);
    _onBuy = std::move(onBuy);
    _drops = _bankItem ? Drops(_bankItem->drop) : Drops();
    if (_title) _title->SetText(_bankItem ? _bankItem->title : std::string());
    SetTitle(_bankItem ? _bankItem->title : std::string());
    if (_moreOffersTextst) _moreOffersTextst->SetText(Locale().buyTurns.moreOffers);
    // StorePrice is a std::function that may be unset, and calling an empty one throws, hence the
    // test before the call.
    if (_buyBtn) _buyBtn->SetText(StorePrice && _bankItem ? StorePrice(*_bankItem) : std::string());
    // A purchase locks the buttons, so a reused window has to start with them released.
    SetButtonsLocked(false);
    // FillCells only appends, so the cells of an earlier Load have to go before the new rows
    // arrive.
    DestroyCells();
    _drops.ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>(this, &BuyTurnsWindow::FillCells));
    if (_bankItem) {
        const int level = CurrentLevelOrder();
        // The comparison has to come before the update below. Opening the offer twice on level 12
        // logs "first" and then "manual"; opening it next on level 13 logs "first" again.
        GameAnalyticsController::LogOfferActivityEvent(level == _lastShowLevel ? kManualShow : kFirstShow,
                                                       static_cast<std::int32_t>(_bankItem->type), kOfferAvailable,
                                                       _bankItem->id);
        _lastShowLevel = level;
    }
}

void BuyTurnsWindow::FillCells(const std::vector<UIDropData>& rows) {
    if (!_dropPlace) return;
    // Each row is taken by value because its sprite may be cleared below, while the incoming list
    // is const.
    for (auto row : rows) {
        const bool money = row.DropItem && row.DropItem->type == DropItem::CURRENCY_DROP;
        const bool boost = row.DropItem && row.DropItem->type == DropItem::BOOST_DROP;
        // A row without a DropItem is neither money nor boost, so it uses the other template and
        // keeps its sprite.
        const auto& prototype = money ? _moneyCellTemplate : _otherCellTemplate;
        if (!prototype) continue;
        auto node = prototype->Clone(_dropPlace);
        node->SetActive(true);
        auto cell = node->GetComponent<UIDrop>();
        if (!cell) continue;
        if (boost) row.Sprite = {};
        // The money cell keeps its own coin; a boost cell shows no picture of the record.
        cell->SetData(row, !money && !boost);
        _cells.push_back(cell);
    }
}

void BuyTurnsWindow::SetButtonsLocked(bool locked) {
    // The close button is locked together with the two offer buttons, so none of the three can be
    // used while a purchase is running. The first entry is converted explicitly because a braced
    // list needs one common element type.
    for (const auto& button :
         {Core::Ref<BaseButton>(_buyBtn), _bankBtn, Dummy() ? Dummy()->closeButton : Core::Ref<BaseButton>()}) {
        if (!button) continue;
        if (locked)
            button->Lock();
        else
            button->Unlock();
    }
}

void BuyTurnsWindow::AttachListeners() {
    // Detaching first keeps a repeated attach from registering the same handler twice, which would
    // run a click's action twice.
    DetachListeners();
    if (_buyBtn) _buyBtn->AddClickListener(this, &BuyTurnsWindow::OnBuyClick);
    if (_bankBtn) _bankBtn->AddClickListener(this, &BuyTurnsWindow::OnBankClick);
    if (auto dummy = Dummy(); dummy && dummy->closeButton)
        dummy->closeButton->AddClickListener(this, &BuyTurnsWindow::OnCloseBtnClick);
}

void BuyTurnsWindow::DetachListeners() {
    if (_buyBtn) _buyBtn->RemoveClickListener(this, &BuyTurnsWindow::OnBuyClick);
    if (_bankBtn) _bankBtn->RemoveClickListener(this, &BuyTurnsWindow::OnBankClick);
    if (auto dummy = Dummy(); dummy && dummy->closeButton)
        dummy->closeButton->RemoveClickListener(this, &BuyTurnsWindow::OnCloseBtnClick);
}

void BuyTurnsWindow::OnCloseBtnClick(Core::Ref<BaseButton> /*button*/) {
    // The handlers go before the closing starts, so a second click during it reaches none of them.
    DetachListeners();
    Close();
}

void BuyTurnsWindow::OnBankClick(Core::Ref<BaseButton> /*button*/) {
    auto bank =
        GameWindowManager::OpenBankWindow(false, std::string(LevelWindowPlaces::FailLevel),
                                          LevelWindowPlaces::BankPlaceTag(LevelWindowPlaces::FailLevel), {}, false);
    // If the bank did not open, this offer stays on screen.
    if (!bank) return;
    // Back to this offer once the bank has closed.
    const auto bankItem = _bankItem;
    // The lambda runs after this window has begun to close, so it holds its own copies of the
    // record and the callback instead of using the window's members.
    const auto onBuy = _onBuy;
    RunOnceWhenClosed(bank, Core::Callback<void()>::Unowned(
                                [bankItem, onBuy] { GameWindowManager::OpenBuyTurnsWindow(bankItem, false, onBuy); }));
    Close();
}

void BuyTurnsWindow::OnBuyClick(Core::Ref<BaseButton> /*button*/) {
    // All the checks that can refuse stand before the lock: once the buttons are locked, only a
    // purchase result or a new Load releases them.
    if (!_bankItem || !PurchasingService::IsReady()) return;
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        GameWindowManager::OpenInternetAlertWindow({}, false);
        return;
    }
    SetButtonsLocked(true);
    Core::Debug::Log(fmt::format("OnBankItemBuyClick, StoreIdentifier={0}, BankLibItemId={1}",
                                 _bankItem->StoreIdentifier(), _bankItem->id));
    auto service = PurchasingService::Instance();
    // The subscription is made before the purchase starts, so that a result delivered immediately
    // is not missed. The flag keeps it to one, since two would grant the rewards twice.
    if (!_purchaseSubscribed) {
        service->OnCompleted_PurchaseProcess.Add(this, &BuyTurnsWindow::OnPurchaseCompleted);
        _purchaseSubscribed = true;
    }
    service->InitiatePurchase(
        GameBillingProduct::Builder().WithBankLibItem(*_bankItem).SetType(EProductType::Consumable));
}

void BuyTurnsWindow::OnPurchaseCompleted(const PurchasingResult& result) {
    // The service is shared, so the handler leaves it after one result; otherwise a later purchase
    // started elsewhere would be taken for this offer. Clearing the flag lets the next buy click
    // subscribe again.
    if (auto service = PurchasingService::Instance(); service && _purchaseSubscribed) {
        service->OnCompleted_PurchaseProcess.Remove(this, &BuyTurnsWindow::OnPurchaseCompleted);
        _purchaseSubscribed = false;
    }
    if (!result.Succeeded()) {
        // After a failed purchase the window stays open with nothing granted, and the player can
        // try again or leave.
        SetButtonsLocked(false);
        return;
    }
    // The caller receives the rewards copied from the record in Load, the same set that the cells
    // and the overlay show.
    if (_onBuy) _onBuy(_drops);
    if (auto hub = GameUIController::Instance())
        hub->ShowRewardOverlay(_drops, {}, DropManagement::All, std::string(), false, false, false);
    if (auto player = Player::Instance(); player && _bankItem)
        player->NotifyCompleteBilling(_bankItem, result.ProductInfo);
    if (_bankItem) {
        GameAnalyticsController::LogBankEvent(kBankPlace, result.ProductInfo, _bankItem.Get(), kFirstShow);
        GameAnalyticsController::LogEvent(DropChangedMetaData(
            LevelWindowPlaces::BankPlaceTag(LevelWindowPlaces::FailLevel), kBankBuyType,
            static_cast<std::int16_t>(_bankItem->type), EBroadcastChannel::Default, _bankItem->drop, _bankItem->id));
    }
    Close();
}

void BuyTurnsWindow::DestroyCells() {
    for (auto& cell : _cells)
        if (cell) cell->GetNode().Destroy();
    _cells.clear();
}

void BuyTurnsWindow::Dispose(bool destroyObj) {
    // A window disposed in the middle of a purchase must leave the service's event, or the result
    // would call into a window that is gone.
    if (auto service = PurchasingService::Instance(); service && _purchaseSubscribed)
        service->OnCompleted_PurchaseProcess.Remove(this, &BuyTurnsWindow::OnPurchaseCompleted);
    _purchaseSubscribed = false;
    DestroyCells();
    Window::Dispose(destroyObj);
}

}  // namespace Quorlin::Game
