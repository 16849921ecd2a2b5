/*
 * Runs the common life of an offer window: BindOffer ties it to an offer and wires the purchase
 * flow, RequestArt loads the bundle and then its atlases before the art is built, and Buy hands
 * the sale to the flow. The flow answers through events that lock the close button, report the
 * result and unlock again, and a close requested between result and unlock is put off until the
 * unlock. SettleGrant and HandOnDecorReward then deliver the goods. The caller's close callback is
 * held in one place and taken out before it runs, so it runs once.
 */
#include "offers/ui/OfferWindow.h"

#include <utility>
#include <vector>

#include "framework/Debug.h"
#include "framework/process/SerialProcess.h"
#include "library/records/shop/BankLibItem.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"
#include "player/controllers/DropController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

namespace {
constexpr const char* BankAvailable = "bank_available";
constexpr const char* BankAvailableAds = "bank_available_ads";
constexpr const char* FirstSubtype = "first";
constexpr const char* OfferBankEventPlace = "main_location";
constexpr float GrantFlightSeconds = 0.68f;
constexpr int HardCurrencyPerFlyingIcon = 10;
}  // namespace

OfferWindow::OfferWindow() : _purchase(PurchaseFlow::Create()) {}

void OfferWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _hardCurrencyPanel);
}

// All lookups come before the first member is changed, so a false return leaves an earlier binding
// as it was.
bool OfferWindow::BindOffer(BankType type) {
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    auto found = offers ? offers->GetOffer(type) : Core::Ref<BaseSpecialOfferController>();
    auto offer = found ? found.Lock() : Core::Shared<BaseSpecialOfferController>();
    if (!offer || !offer->CurrentMainBankItem()) return false;
    _offer = std::move(offer);
    _mainBankItem = _offer->CurrentMainBankItem();
    WirePurchase();
    GameAnalyticsController::LogOfferActivityEvent(_offer->PlaceForLogging, static_cast<std::int32_t>(_offer->Type()),
                                                   _offer->IsAdsOffer() ? BankAvailableAds : BankAvailable,
                                                   _mainBankItem->id);
    return true;
}

std::int32_t OfferWindow::LeftTime() const { return _offer ? _offer->GetLeftTime(BaseSpecialOfferController::Now) : 0; }

// A later callback replaces the one held. The flag keeps a single subscription to OnClosed however
// often this is called.
void OfferWindow::KeepCloseCallback(Core::Callback<void()> onClose) {
    _onClose = std::move(onClose);
    if (_closeSubscribed) return;
    OnClosed.Add(this, &OfferWindow::OnClose);
    _closeSubscribed = true;
}

// Gives the callback away and leaves the window without one, so whoever takes it becomes
// responsible for running it; a close after that runs nothing.
Core::Callback<void()> OfferWindow::TakeCloseCallback() {
    if (_closeSubscribed) OnClosed.Remove(this, &OfferWindow::OnClose);
    _closeSubscribed = false;
    return std::exchange(_onClose, Core::Callback<void()>());
}

void OfferWindow::RunCloseCallback() {
    // The member is already empty when the callback runs, so a callback that stores a new one
    // through KeepCloseCallback does not lose it.
    if (auto onClose = TakeCloseCallback()) onClose();
}

void OfferWindow::OnClose(Core::Ref<BaseWindow>) { RunCloseCallback(); }

void OfferWindow::UpdateCountdown() {
    if (!_offer) return;
    auto left = LeftTime();
    // OnUpdate comes here again and again; the text is written only when the time left has
    // changed.
    if (left == _lastShownLeftTime) return;
    _lastShownLeftTime = left;
    WriteCountdown(left);
}

void OfferWindow::OnUpdate() { UpdateCountdown(); }

void OfferWindow::RequestArt(const Core::Shared<BankLibItem>& bank) {
    auto assets = GameAssetsController::Instance();
    auto bundle = bank ? bank->Bundle() : Core::Shared<BundleLibItem>();
    _offerFactory = assets && bundle ? assets->GetAssetFactory(bundle) : Core::Shared<IAssetFactory>();
    if (!_offerFactory) {
        Core::Debug::LogError("OfferWindow: no art bundle for bank item " + std::to_string(bank ? bank->id : 0));
        return;
    }
    // Art asked for again (a reused window whose closing took it) is not built until it comes.
    _loadedFromBundleEnded = false;
    // Registered after the flag is cleared: if the handler ran at once and finished the art,
    // clearing the flag later would leave WhenArtBuilt queuing callbacks for art that is already
    // there.
    _offerFactory->HandleOnBundleReady(IAssetFactory::Handler(this, &OfferWindow::OnArtFactoryReady));
}

void OfferWindow::OnArtFactoryReady() {
    // A ready bundle is not enough to build from: the art waits for its atlases too.
    if (_offerFactory) _offerFactory->PreloadAllAtlases(IAssetFactory::Handler(this, &OfferWindow::OnArtAtlasesReady));
}

void OfferWindow::OnArtAtlasesReady() {
    // Built before the flag goes up and the event is raised, so listeners and queued callbacks
    // find the pieces in place.
    BuildArt();
    _loadedFromBundleEnded = true;
    OnLoadedFromBundle.Raise();
    // Callbacks queued while the art was on its way, in the order they came; one that queues
    // another (a reload in a handler) has it run at once, since the art is built now.
    auto waiting = std::exchange(_whenArtBuilt, {});
    // The loop walks a local list: if a callback calls RequestArt, whatever is queued after that
    // goes into the emptied member and waits for the next build.
    for (auto& then : waiting)
        if (then) then();
}

Core::Ref<Stage::Node> OfferWindow::CreateArtPiece(const std::string& name, Core::Ref<Stage::Node> parent) const {
    if (!_offerFactory) return {};
    return _offerFactory->InstantiateObject(name, std::move(parent), true);
}

// Runs the callback before returning when the art is built, otherwise queues it for
// OnArtAtlasesReady; an empty callback is accepted either way.
void OfferWindow::WhenArtBuilt(Core::Callback<void()> then) {
    if (_loadedFromBundleEnded) {
        if (then) then();
        return;
    }
    _whenArtBuilt.push_back(std::move(then));
}

PurchaseFlow::Settings OfferWindow::PurchaseSettings() const {
    PurchaseFlow::Settings settings;
    settings.queueInternetAlert = false;
    settings.bankEventPlace = OfferBankEventPlace;
    if (_offer) {
        // Read anew for each purchase: the subtype is "first" until the offer counts as shown, and
        // the offer's own place after that.
        settings.bankEventSubtype = _offer->IsShowedEver() ? _offer->PlaceForLogging : FirstSubtype;
        settings.dropChangedPlace = _offer->PlaceForLogging;
    }
    return settings;
}

PurchaseFlow::EStart OfferWindow::Buy(const Core::Shared<BankLibItem>& bank) {
    return _purchase->Buy(bank, PurchaseSettings());
}

PurchaseFlow::EStart OfferWindow::Buy(const Core::Shared<BankLibItem>& bank, const Drops& goods) {
    return _purchase->Buy(bank, goods, PurchaseSettings());
}

void OfferWindow::CloseAfterPurchase() {
    // Called from OnPurchased, this finds the unlock still pending and only sets the flag; the
    // unlock handler then does the closing. With no unlock pending the window closes at once.
    if (_unlockPending)
        _closeAfterUnlock = true;
    else
        Close();
}

void OfferWindow::WirePurchase() {
    // BindOffer may run more than once on a window; without the removal each purchase event would
    // be handled once per binding.
    _purchase->OnLock.RemoveAll(this);
    _purchase->OnUnlock.RemoveAll(this);
    _purchase->OnGranting.RemoveAll(this);
    _purchase->OnBought.RemoveAll(this);
    _purchase->OnFailed.RemoveAll(this);
    _purchase->OnLock.Add(this, [this] {
        LockCloseButton(true);
        OnPurchaseLock();
    });
    // The flow's result comes before its unlock: a close asked for in between waits for it.
    _purchase->OnUnlock.Add(this, [this] {
        // Cleared first, so that a CloseAfterPurchase made from OnPurchaseUnlock closes directly
        // instead of waiting for an unlock that has already come.
        _unlockPending = false;
        LockCloseButton(false);
        OnPurchaseUnlock();
        // The flag is reset before Close runs, so one request leads to one close.
        if (std::exchange(_closeAfterUnlock, false)) Close();
    });
    _purchase->OnGranting.Add(this, [this](const Core::Shared<BankLibItem>& bank, const PurchasingResult& result) {
        OnPurchaseGranting(bank, result);
    });
    _purchase->OnBought.Add(
        this, [this](const Core::Shared<BankLibItem>& bank, const PurchasingResult& result, const Drops& goods) {
            // Set before the hook, which may itself call CloseAfterPurchase.
            _unlockPending = true;
            OnPurchased(bank, result, goods);
        });
    _purchase->OnFailed.Add(this, [this](const PurchasingResult& result) {
        // A failure is followed by an unlock as well, so a close from this hook is put off in the
        // same way.
        _unlockPending = true;
        OnPurchaseFailed(result);
    });
}

void OfferWindow::LockCloseButton(bool locked) {
    auto button = Dummy() ? Dummy()->closeButton : Core::Ref<BaseButton>();
    if (!button) return;
    if (locked)
        button->Lock();
    else
        button->Unlock();
}

void OfferWindow::OnCloseTriggered() {
    // A close request during a purchase is dropped, not remembered: the player has to ask again
    // after it ends.
    if (_purchase->IsBusy()) return;
    Window::OnCloseTriggered();
}

// Finishes a grant in one of three ways: at once when there is no transaction, through the HUD
// flights, or by closing the transaction here when there is no HUD.
void OfferWindow::SettleGrant(const Drops& goods, std::int32_t transactionId, std::vector<glm::vec3> from,
                              Core::Callback<void()> onDone) {
    // Holds onDone by reference, so it must not be used after onDone is moved into the flights;
    // that branch returns without it.
    auto done = [&onDone] {
        if (onDone) onDone();
    };
    if (transactionId == PurchaseFlow::NoTransaction) return done();
    if (auto flights = GameHudDropController::Instance()) {
        const auto hard = goods.GetMoneyDropByCurrencyId(2);
        // Whole division: 95 gives 9, and amounts below 10 give 0, the same as a drop without this
        // currency.
        const int perPart = hard ? hard->value / HardCurrencyPerFlyingIcon : 0;
        flights->ShowHudDrop(goods, std::move(from), transactionId, perPart, PreviewType::size100x100,
                             std::move(onDone), false, GrantFlightSeconds, false);
        return;
    }
    auto player = Player::Instance();
    auto drop = player ? player->Drop() : Core::Ref<DropController>();
    // Without flights to carry the transaction, it is looked up by id and closed directly; an id
    // that is not in the list closes nothing, and onDone still runs.
    if (drop)
        for (auto transaction : drop->Transactions())  // a copy: closing takes it out of the list
            if (transaction->Id() == transactionId) {
                drop->CloseTransaction(transaction);
                break;
            }
    done();
}

// False means nothing was handed on and the window still holds its close callback. True means the
// callback now belongs to the reward overlay or to the window chain.
bool OfferWindow::HandOnDecorReward(const Drops& decor, const std::string& placeTag, std::int32_t transactionId) {
    auto hub = GameUIController::Instance();
    if (decor.decorSkins.empty() || !hub) return false;
    RestorePurchaseParamsOld params;
    params.drops = decor;
    params.TransactionId = transactionId;
    params.PlaceTag = placeTag;
    // Taken only after the checks above, and before this window closes, so that it runs after the
    // reward and not on the close. An empty one becomes a callback that does nothing.
    auto onClose = TakeCloseCallback();
    if (!onClose) onClose = Core::Callback<void()>::Unowned([] {});
    auto manager = WindowManager::Instance();
    // With a chain already running, or no manager, the overlay is shown directly; otherwise it
    // becomes the only step of a new chain.
    if (!manager || manager->HasWindowsChain()) {
        hub->ShowRestorePurchaseOverlayOld(params, std::move(onClose));
        return true;
    }
    auto chain = Core::MakeShared<Core::SerialProcess>();
    // The parameters are copied into the step, since it may run after this method has returned. If
    // the UI is gone by then, the step reports itself done so that the chain can end.
    chain->AddAsyncAction(Core::Callback<void(Core::Callback<void()>)>::Unowned([params](Core::Callback<void()> done) {
        if (auto ui = GameUIController::Instance())
            ui->ShowRestorePurchaseOverlayOld(params, std::move(done));
        else if (done)
            done();
    }));
    manager->BeginWindowChainProcess(chain, std::move(onClose));
    return true;
}

glm::vec3 OfferWindow::FlightStartOf(const Core::Ref<Stage::Node>& node) {
    return node ? node->Position() : glm::vec3(0.0f);
}

void OfferWindow::AttachListeners() {
    // The purchase flow is attached and detached together with the window's own listeners.
    _purchase->Attach();
    Window::AttachListeners();
}

void OfferWindow::DetachListeners() {
    _purchase->Detach();
    Window::DetachListeners();
}

void OfferWindow::AnimateShow(Core::Callback<void()> onDone) {
    Window::AnimateShow(std::move(onDone));
    // The panel may have been disposed by an earlier ClearOnDestroy with restart, and showing it
    // then has to be avoided.
    if (_hardCurrencyPanel && _hardCurrencyPanel->IsInitialized() && !_hardCurrencyPanel->IsDisposed())
        _hardCurrencyPanel->Show();
}

void OfferWindow::AnimateHide(Core::Callback<void()> onDone) {
    Window::AnimateHide(std::move(onDone));
    if (_hardCurrencyPanel) _hardCurrencyPanel->Hide();
}

void OfferWindow::ClearOnDestroy(bool restart) {
    if (restart && _hardCurrencyPanel && !_hardCurrencyPanel->IsDisposed()) _hardCurrencyPanel->Dispose();
    // Closed by the game (a restart, a move to the level) while the store still has the purchase.
    _closeAfterUnlock = false;
    // The put-off close is cancelled first: an unlock arriving from here on must not call Close on
    // a window that is being torn down.
    _purchase->Release();
    DetachListeners();
    if (_offer) _offer->OnSpecialOfferWindowClosed();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
