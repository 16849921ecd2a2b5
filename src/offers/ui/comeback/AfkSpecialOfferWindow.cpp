/*
 * Shows the comeback offer and sells its one record. Load binds the offer, writes the texts and
 * asks for the reward rows, which arrive through a callback and are matched to their request by a
 * serial number. The buy button starts the purchase in the base window, which calls back here to
 * lock, to record the purchase on the offer and to show the reward. The caller's close callback is
 * handed to the reward overlay after a purchase, or is left for the window's destruction.
 */
#include "offers/ui/comeback/AfkSpecialOfferWindow.h"

#include <utility>

#include "framework/game/TimeUtil.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "offers/AfkSpecialOfferController.h"
#include "shell/flights/DropInstantiator.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(AfkSpecialOfferWindow);

namespace {
// The window's title, by its index in `textLocales`.
constexpr std::size_t kTitleText = 0;
}  // namespace

void AfkSpecialOfferWindow::Bind(Core::Fields& fields) {
    OfferWindow::Bind(fields);
    FIELDS(fields, _buyButton, _titlePercent, _endTimer, _dropLayout, _dropInstantiator, _characterPoint);
}

// Everything from an earlier Load is dropped before the new offer is looked up, so a failed lookup
// leaves no old record to buy. Raising the serial makes pending row requests stale: a request made
// under 1 is ignored once the serial is 2.
void AfkSpecialOfferWindow::Load(Core::Callback<void()> onClose) {
    KeepCloseCallback(std::move(onClose));
    DestroyRows();
    ++_dropsSerial;
    _bankLibItem.Reset();
    _offer.Reset();
    if (!BindOffer(BankType::AFK) || !OfferAs<AfkSpecialOfferController>()) return;
    // The OfferAs test above has already confirmed the controller's type, which the static cast
    // relies on because it checks nothing itself.
    _offer =
        Core::Shared<AfkSpecialOfferController>(std::static_pointer_cast<AfkSpecialOfferController>(Offer().Std()));
    _bankLibItem = MainBankItem();
    _dropData = Drops(_bankLibItem->drop);
    SetText();
    SetDrops();
    ResetCountdown();
    UpdateCountdown();
}

// The record's own title wins, and the localized one fills in when it is empty. A discount of 40
// gives "+40%", while 0 counts as not set and gives "+999%".
void AfkSpecialOfferWindow::SetText() {
    if (!_bankLibItem) return;
    SetButtonLabel(_buyButton, AppPurchasingUtil::GetStoreLocalizedPrice(*_bankLibItem));
    const auto& recordTitle = _bankLibItem->TextLocale(kTitleText);
    SetTitle(recordTitle.empty() ? Locale().afkSpecialOffer.title : recordTitle);
    const int percent = _bankLibItem->discount != 0 ? _bankLibItem->discount : NoDiscountPercent;
    if (_titlePercent) _titlePercent->SetText("+" + std::to_string(percent) + "%");
}

// The request remembers the serial it was made under. When the rows arrive after another Load or
// after the window's destruction, the numbers differ and the rows are not built.
void AfkSpecialOfferWindow::SetDrops() {
    const int serial = _dropsSerial;
    _dropData.ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, serial](const std::vector<UIDropData>& rows) {
            if (serial == _dropsSerial) OnDropRows(rows);
        }));
}

void AfkSpecialOfferWindow::OnDropRows(const std::vector<UIDropData>& rows) {
    if (!_dropInstantiator || !_dropLayout) return;
    // Clears the rows already built, so a second answer under the same serial replaces them and
    // doesn't add to them.
    DestroyRows();
    _dropInstantiator->InstantiateDrops(rows, _dropLayout, DropsPerRow, _rows, DropSpacingMultiplier, false, false);
}

// Destroys the nodes first and then empties the list, as the list is the way to reach them. Rows
// that are already gone are skipped, and a repeated call does nothing.
void AfkSpecialOfferWindow::DestroyRows() {
    for (auto& row : _rows)
        if (row) row->GetNode().Destroy();
    _rows.clear();
}

void AfkSpecialOfferWindow::WriteCountdown(std::int32_t leftSeconds) {
    _timerStr = Utils::TimeUtil::SecondsToTimeString(leftSeconds);
    if (_endTimer) _endTimer->SetText(_timerStr);
}

void AfkSpecialOfferWindow::ReloadContent() {
    AttachListeners();
    OfferWindow::ReloadContent();
}

// The flag keeps a second call, such as the one ReloadContent makes, from adding the click handler
// twice. Lock and Unlock leave the flag alone, so attaching again during a locked purchase doesn't
// bring the buy button back to life.
void AfkSpecialOfferWindow::AttachListeners() {
    if (_listenersAttached) return;
    _listenersAttached = true;
    if (_buyButton) _buyButton->AddClickListener(this, &AfkSpecialOfferWindow::OnBuyClick);
    OfferWindow::AttachListeners();
}

void AfkSpecialOfferWindow::DetachListeners() {
    _listenersAttached = false;
    if (_buyButton) _buyButton->RemoveClickListener(this, &AfkSpecialOfferWindow::OnBuyClick);
    OfferWindow::DetachListeners();
}

// Locking means removing the click handler and the frame's listeners. Calling the override of
// DetachListeners here would also clear the flag and run the offer window's own detaching.
void AfkSpecialOfferWindow::Lock() {
    if (_buyButton) _buyButton->RemoveClickListener(this, &AfkSpecialOfferWindow::OnBuyClick);
    // The frame's own listeners only: the purchase keeps listening for its result.
    Window::DetachListeners();  // NOLINT(bugprone-parent-virtual-call): the frame's alone, as above
}

// Runs Lock first so that an unlock without a lock before it doesn't leave two click handlers,
// which would start two purchases from one click.
void AfkSpecialOfferWindow::Unlock() {
    Lock();
    if (_buyButton) _buyButton->AddClickListener(this, &AfkSpecialOfferWindow::OnBuyClick);
    Window::AttachListeners();  // NOLINT(bugprone-parent-virtual-call): the frame's alone, as in Lock
}

void AfkSpecialOfferWindow::OnBuyClick(Core::Ref<BaseButton>) {
    if (!_bankLibItem) return;
    // A store not ready yet reads as no connection here.
    if (Buy(_bankLibItem) == PurchaseFlow::EStart::NotInitialized)
        GameWindowManager::OpenInternetAlertWindow({}, false);
}

// The offer may have ended while the store was at work, so it is tested for disposal before the
// purchase is recorded on it.
void AfkSpecialOfferWindow::OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult&) {
    // Recorded before the goods are credited, in the same save.
    if (_offer && !_offer->IsDisposed() && bank) _offer->OnBought(bank->id, BaseSpecialOfferController::Now);
}

void AfkSpecialOfferWindow::OnPurchased(const Core::Shared<BankLibItem>&, const PurchasingResult&, const Drops& goods) {
    // The flow has credited the goods: the overlay only shows them and moves the counters.
    if (auto hub = GameUIController::Instance())
        hub->ShowRewardOverlay(goods, TakeCloseCallback(), DropManagement::Fake, std::string(), true, true, true);
    // Closing comes last because destruction runs the close callback: taken by the overlay
    // beforehand, it can wait for the reward. Without a HUD it isn't taken here and is left for
    // ClearOnDestroy.
    Close();
}

void AfkSpecialOfferWindow::ClearOnDestroy(bool restart) {
    DestroyRows();
    // Makes row requests still pending stale, so a late answer can't build rows in a window being
    // torn down.
    ++_dropsSerial;
    // The offer hears of its window's end before the caller goes on.
    OfferWindow::ClearOnDestroy(restart);
    RunCloseCallback();
}

}  // namespace Quorlin::Game
