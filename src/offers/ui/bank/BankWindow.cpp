/*
 * Loading sorts the library's records into simple and pack lists, picks the portrait or landscape
 * content and lets it fill its slots. The filled views come back through AddBuyable into two
 * shared lists, which locking, particles and tween clean-up then walk. A buy click goes to the
 * purchase flow, whose signals lock and unlock those views and finally lead to the reward overlay.
 * Load has to run before the show animation, since it sets the content, the place tags and the
 * purchase handlers that the later steps use.
 */
#include "offers/ui/bank/BankWindow.h"

#include <utility>

#include "framework/Debug.h"
#include "framework/process/SerialProcess.h"
#include "framework/screen/ScreenUtil.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "monetization/purchasing/PurchaseFlow.h"
#include "monetization/purchasing/PurchasingTypes.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/MetaRecords.h"
#include "offers/ui/IUiBuyableItem.h"
#include "offers/ui/bank/BankItemsContent.h"
#include "offers/ui/items/BaseBankItem.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

STAGE_REGISTER(BankWindow);

namespace {

/// The bank logs the store id alone at a buy click.
constexpr const char* BuyClickLog = "OnBankItemBuyClick, StoreIdentifier={0}";

// The two tags are spread over several settings: the bank tag also names the place of the bank
// event, and the meta tag also names the place for the drop change. The log format is a constant
// with static storage, so the pointer stays valid after this function returns.
PurchaseFlow::Settings BankSettings(const std::string& bankPlaceTag, const std::string& metaPlaceTag) {
    PurchaseFlow::Settings settings;
    settings.queueInternetAlert = true;
    settings.bankEventPlace = bankPlaceTag;
    settings.bankEventSubtype.clear();
    settings.dropChangedPlace = metaPlaceTag;
    settings.bankPlaceTag = bankPlaceTag;
    settings.metaPlaceTag = metaPlaceTag;
    settings.buyClickLog = BuyClickLog;
    return settings;
}

}  // namespace

// Full screen is just the starting state; ChooseLayout sets it again from the orientation on each
// Load.
BankWindow::BankWindow() : _purchase(PurchaseFlow::Create()) { SetFullScreen(true); }

// Removes this window's handlers before adding them, so a repeated Load leaves one of each and a
// purchase isn't rewarded twice.
void BankWindow::WirePurchase() {
    _purchase->OnLock.RemoveAll(this);
    _purchase->OnUnlock.RemoveAll(this);
    _purchase->OnBought.RemoveAll(this);
    _purchase->OnLock.Add(this, &BankWindow::OnPurchaseLock);
    _purchase->OnUnlock.Add(this, &BankWindow::OnPurchaseUnlock);
    _purchase->OnBought.Add(this, &BankWindow::OnPurchased);
}

void BankWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _hardCurrencyPanel, _bankCanvasGroup, _verticalItemsContent, _horizontalItemsContent, _topPanel,
           _background, _title);
}

const Core::Shared<BankLibItem>& BankWindow::LastBankLibItem() const { return _purchase->Bank(); }

// The order of the tests matters: the three bank tags win over the meta tag. For example,
// "lives_window" with "bank_fail_level" gives "lives_window", while an unlisted bank tag with
// "bank_fail_level" gives "restart_level" or "fail_action" by the flag. The flag has no effect on
// the other places, and a pair that matches nothing gives an empty string.
std::string BankWindow::EnteredPlace(const std::string& bankPlaceTag, const std::string& metaPlaceTag,
                                     bool fromRestartWindow) {
    if (bankPlaceTag == "doggy_bank") return "main_window";
    if (bankPlaceTag == "bank_advice_level") return "fail_advice";
    if (bankPlaceTag == "lives_window") return "lives_window";
    if (metaPlaceTag == "bank_main_location") return "main_window";
    if (metaPlaceTag == "bank_start_level") return "start_level";
    if (metaPlaceTag == "bank_inside_level") return "inside_level";
    if (metaPlaceTag == "inside_level") return "fail_level";
    if (metaPlaceTag == "bank_fail_level") return fromRestartWindow ? "restart_level" : "fail_action";
    return {};
}

void BankWindow::LogBankEntered() const {
    GameAnalyticsController::LogEvent(EnterBankMeta(EnteredPlace(_bankPlaceTag, _metaPlaceTag, _fromRestartWindow),
                                                    GameEventName::EnterBank, EBroadcastChannel::Default));
}

// Activates one layout and deactivates the other, then keeps the active one as the current
// content. Portrait is full screen with the top panel and background; landscape shows the title
// node instead. The result may be null when that layout isn't bound, so users of _currentContent
// test it first.
void BankWindow::ChooseLayout() {
    const bool vertical = Core::ScreenUtil::IsVertical();
    if (_verticalItemsContent) _verticalItemsContent->GetNode().SetActive(vertical);
    if (_horizontalItemsContent) _horizontalItemsContent->GetNode().SetActive(!vertical);
    SetFullScreen(vertical);
    SetShown(_topPanel, vertical);
    SetShown(_background, vertical);
    SetShown(_title, !vertical);
    _currentContent = vertical ? _verticalItemsContent : _horizontalItemsContent;
}

void BankWindow::Load(const std::string& bankPlaceTag, const std::string& metaPlaceTag, bool fromRestartWindow) {
    WirePurchase();
    ChooseLayout();
    SetTitle(Locale().bank.title);
    // The lists must be empty before the content fills its slots, because AddBuyable appends and
    // old entries would otherwise be locked and animated along with the new ones.
    ClearViews();
    // The tags and the flag are stored before the event is logged, since LogBankEntered reads them
    // from the members. The tags are read again at a buy click and the meta tag at the reward.
    _bankPlaceTag = bankPlaceTag;
    _metaPlaceTag = metaPlaceTag;
    _fromRestartWindow = fromRestartWindow;
    LogBankEntered();
    _simpleLibItems.clear();
    _packLibItems.clear();
    if (auto library = BankLibrary::Instance())
        for (const auto& record : library->EnumerateItems()) {
            if (!record) continue;
            // Three record types share the pack list, and a type not named here isn't offered by
            // the bank. Both lists start in the library's order.
            switch (record->type) {
                case BankType::SimpleBank:
                    _simpleLibItems.push_back(record);
                    break;
                case BankType::Bundle:
                case BankType::MostPopular:
                case BankType::BestPrice:
                    _packLibItems.push_back(record);
                    break;
                default:
                    break;
            }
        }
    // Without a layout the records are still collected and the entry event is still logged, but no
    // slot is filled.
    if (!_currentContent) return;
    // The content gets its window before it is filled, as it takes the records from the window and
    // registers its views there. Per-frame updates are allowed last, once the slots are set up.
    _currentContent->SetRootController(Core::Ref<BankWindow>(this));
    _currentContent->InitializeContent(true);
    _currentContent->SetCanUpdate(true);
}

// Stores the component reference next to the interface pointer, so that Get can give null once the
// view is gone. An animated view goes into both lists, and the order of calls is the order kept.
void BankWindow::AddBuyable(Stage::Component& view, IUiBuyableItem& item, bool animated) {
    Buyable entry{Core::Ref<Stage::Component>(&view), &item};
    _buyableItems.push_back(entry);
    if (animated) _animatedItems.push_back(entry);
}

// Works from the list of views, so it must run before ClearViews. A view that isn't a
// BaseBankItem, or is already gone, is passed over.
void BankWindow::KillViewTweens() {
    for (const auto& entry : _buyableItems)
        if (auto view = Core::RefCast<BaseBankItem>(entry.view)) view->KillTweens();
}

void BankWindow::ClearViews() {
    _buyableItems.clear();
    _animatedItems.clear();
}

// Takes the old fill down before making the new one: buy handlers off, tweens killed while the
// views are still listed, then the lists emptied. The refill runs without the slide-in, so the
// views don't wait at the screen's edge for an animation that isn't started here. The record lists
// from Load are used again.
void BankWindow::ReloadItems() {
    if (!_currentContent) return;
    _currentContent->DetachRootControllerListener();
    KillViewTweens();
    ClearViews();
    _currentContent->InitializeContent(false);
    // A purchase under way keeps its buttons locked in the refilled views.
    if (_purchase->IsBusy()) LockBtns();
}

void BankWindow::LockBtns() {
    for (const auto& entry : _buyableItems)
        if (auto* item = entry.Get()) item->Lock();
}

void BankWindow::UnlockBtns() {
    for (const auto& entry : _buyableItems)
        if (auto* item = entry.Get()) item->Unlock();
}

void BankWindow::ShowParticles() {
    for (const auto& entry : _buyableItems)
        if (auto* item = entry.Get()) item->SetParticleActive(true);
}

void BankWindow::HideParticles() {
    for (const auto& entry : _buyableItems)
        if (auto* item = entry.Get()) item->SetParticleActive(false);
}

// An empty record is ignored. Of the possible outcomes, only Offline is acted on here; the rest of
// a purchase reaches the window through the signals wired in WirePurchase.
void BankWindow::OnClick_BuyBtn(const Core::Shared<BankLibItem>& record) {
    if (!record) return;
    const auto started = _purchase->Buy(record, BankSettings(_bankPlaceTag, _metaPlaceTag));
    // Offline the internet alert is queued behind the bank, which closes for it.
    if (started == PurchaseFlow::EStart::Offline) Close();
}

void BankWindow::OnPurchaseLock() { LockBtns(); }

void BankWindow::OnPurchaseUnlock() { UnlockBtns(); }

void BankWindow::OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult&, const Drops& goods) {
    (void)bank;
    // The reward is started first, so its particle hiding works on the views that are still
    // listed, before a reload empties and refills the lists.
    ShowReward(goods);
    // A player who has paid is offered the first-purchase pack no more.
    if (hasFirstPayPack) ReloadItems();
}

// Particles are hidden while the overlay is up and return by its callback, or at once when there
// is no HUD to show it. With a window chain already present, or with no manager, the overlay is
// shown directly; otherwise it becomes the single step of a new chain.
void BankWindow::ShowReward(const Drops& goods) {
    // The flow has credited the goods; the overlay shows them and moves the HUD counters.
    RestorePurchaseParams params;
    params.drops = goods;
    params.PlaceTag = _metaPlaceTag;
    params.dropManagement = DropManagement::Fake;
    HideParticles();
    auto hud = GameUIController::Instance();
    auto manager = WindowManager::Instance();
    auto self = Core::Ref<BankWindow>(this);
    if (!hud) {
        ShowParticles();
        return;
    }
    if (manager && manager->HasWindowsChain()) {
        hud->ShowRestorePurchaseOverlay(params, Core::Callback<void()>(this, &BankWindow::ShowParticles));
        return;
    }
    if (!manager) {
        hud->ShowRestorePurchaseOverlay(params, Core::Callback<void()>(this, &BankWindow::ShowParticles));
        return;
    }
    auto chain = Core::MakeShared<Core::SerialProcess>();
    // The step may run later, so it looks the HUD up again and tests the window before touching
    // it. Each path has to call done, or the chain would wait on this step without end. The
    // parameters are captured by value because the local ones are gone by then.
    chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>::Unowned([self, params](Core::ProcessDone done) {
        auto overlayHud = GameUIController::Instance();
        if (!overlayHud) {
            done();
            return;
        }
        overlayHud->ShowRestorePurchaseOverlay(params, Core::Callback<void()>::Unowned([self, done] {
                                                   if (self) self->ShowParticles();
                                                   done();
                                               }));
    }));
    manager->BeginWindowChainProcess(chain, {});
}

// Detaching first makes repeated calls harmless: the purchase and the base window are not attached
// twice.
void BankWindow::AttachListeners() {
    DetachListeners();
    _purchase->Attach();
    Window::AttachListeners();
}

void BankWindow::DetachListeners() {
    _purchase->Detach();
    Window::DetachListeners();
}

void BankWindow::PrepareContent() {
    if (_bankCanvasGroup) _bankCanvasGroup->SetAlpha(0);
    Window::PrepareContent();
}

void BankWindow::ReloadContent() {
    PrepareContent();
    Window::ReloadContent();
}

// The show has two stages: the window's own animation, then the slide-in of the content, which
// receives onDone and reports the end. Without content onDone runs right after the first stage, so
// the caller isn't left waiting. The lambda is mutable because it moves its captured callback out.
void BankWindow::AnimateShow(Core::Callback<void()> onDone) {
    if (_currentContent) _currentContent->WinAnimateShowStart();
    auto content = _currentContent;
    Window::AnimateShow(Core::Callback<void()>(this, [content, onDone]() mutable {
        if (content)
            content->AnimateShowContent(std::move(onDone));
        else if (onDone)
            onDone();
    }));
    if (_hardCurrencyPanel && _hardCurrencyPanel->IsInitialized() && !_hardCurrencyPanel->IsDisposed())
        _hardCurrencyPanel->Show();
}

void BankWindow::AnimateHide(Core::Callback<void()> onDone) {
    auto content = _currentContent;
    Window::AnimateHide(Core::Callback<void()>(this, [content, onDone]() mutable {
        if (content) content->SetCanUpdate(false);
        if (onDone) onDone();
    }));
    // The buy handlers are removed here and not in the callback above, so a slot can't start a
    // purchase while the window is still sliding away. Updates, in contrast, go on until the hide
    // has finished.
    if (_currentContent) _currentContent->DetachRootControllerListener();
    if (_hardCurrencyPanel) _hardCurrencyPanel->Hide();
}

void BankWindow::ClearOnDestroy(bool restart) {
    // Closed while the store still has the purchase: it is granted without the window, whose
    // buttons unlock before they go.
    _purchase->Release();
    // From here the order counts: updates stop before the views are torn down, and tweens are
    // killed while the list still names their views. Release comes before both because unlocking
    // the buttons walks that same list.
    if (_currentContent) _currentContent->SetCanUpdate(false);
    KillViewTweens();
    ClearViews();
    // The currency panel is disposed of only on a restart; an ordinary close leaves it in place.
    if (restart && _hardCurrencyPanel && !_hardCurrencyPanel->IsDisposed()) _hardCurrencyPanel->Dispose();
    DetachListeners();
    // AnimateHide detaches too, but a window destroyed without that animation still needs it.
    if (_currentContent) _currentContent->DetachRootControllerListener();
    _simpleLibItems.clear();
    _packLibItems.clear();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
