/*
 * Runs one visit to the daily bonus, from loading the record to handing on the close callback. A
 * claim goes from OnCloseClick through Collect to AfterCollect, which passes the callback to
 * HandOnClose and closes the window; a close without a claim ends in OnClose. A watched ad joins
 * the same claim: OnCompletedShowAd sets `_adsShowed` and calls OnCloseClick, which then grants
 * and flies the ad's reward before the day's. BeginLoad has to come first on each visit, since it
 * fetches the record and resets what the previous visit left in a reused window.
 */
#include "events/timed/ui/daily/DailyBonusWindowHelper.h"

#include <algorithm>
#include <stdexcept>

#include "events/timed/ui/daily/DailyBonusContent.h"
#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/SerialProcess.h"
#include "framework/tween/DOVirtualDbg.h"
#include "library/records/events/DailyLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "meta/windows/settings/EnableNotificationsWindow.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"
#include "player/controllers/DailyBonusController.h"
#include "player/controllers/DropController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/PreviewType.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/widgets/buttons/TextPriceButton.h"

namespace Quorlin::Game {

namespace {

// Throws, so the lines after a failed check can dereference the pointer without another test.
void Fail(const char* message) { throw std::runtime_error(message); }

// Turns an empty callback into one that does nothing, so the steps of HandOnClose can pass it on
// and call it at the end without testing it.
Core::Callback<void()> OrNothing(Core::Callback<void()> callback) {
    return callback ? std::move(callback) : Core::Callback<void()>::Unowned([] {});
}

}  // namespace

void DailyBonusWindowHelper::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _hardCurrencyPanel, _takeBtn, _advBtn, _hudReceiver);
}

// Without a record it returns before it stores `onClose` or subscribes to anything, so the passed
// callback is dropped and the caller has to carry on by itself.
bool DailyBonusWindowHelper::BeginLoad(Core::Callback<void()> onClose) {
    auto player = Player::Instance();
    _dailyBonusController = player ? player->DailyBonus() : Core::Ref<DailyBonusController>();
    auto library = DailyLibrary::Instance();
    _dailyLibItem = library && _dailyBonusController ? library->GetItem(_dailyBonusController->CurrentLibItem())
                                                     : Core::Shared<DailyLibItem>();
    if (!_dailyLibItem) return false;

    _onClose = std::move(onClose);
    // Removing before adding keeps a single subscription when a reused window is loaded again.
    OnClosed.Remove(this, &DailyBonusWindowHelper::OnClose);
    OnClosed.Add(this, &DailyBonusWindowHelper::OnClose);

    const auto& texts = Locale().dailyBonus;
    SetTitle(texts.title);
    if (_takeBtn) _takeBtn->SetText(texts.takeBtn);
    SetClosedByHiderClick(false);

    // What the last visit left: a watched ad is paid with that claim only, a locked claim and a
    // hidden frame end with the visit.
    _adsShowed = false;
    _adOfferShown = false;
    // DayDrop fills this again if today gives a decor skin. A skin left from an earlier day would
    // make HandOnClose show its overlay once more.
    _drops = Drops();
    for (const Core::Ref<BaseButton>& button : {Core::Ref<BaseButton>(_takeBtn), Core::Ref<BaseButton>(_advBtn),
                                                Dummy() ? Dummy()->closeButton : Core::Ref<BaseButton>()})
        if (button) button->Unlock();
    SetFrameActive(true);
    return true;
}

// A mismatch is logged but not fatal: the smallest of the three counts wins, so an index below the
// result is valid for both the cells and the record. With 15 cells, 14 recorded days and a cycle
// of 15 it logs and returns 14.
int DailyBonusWindowHelper::ShownDays(std::size_t cells) const {
    const int days = _dailyBonusController ? _dailyBonusController->DaysAmount() : 0;
    const auto recordDays = _dailyLibItem ? _dailyLibItem->days.size() : 0;
    if (cells != static_cast<std::size_t>(days) || recordDays < static_cast<std::size_t>(days))
        Core::Debug::LogError("DailyBonusWindow: " + std::to_string(cells) + " day cells and " +
                              std::to_string(recordDays) + " days in record " +
                              std::to_string(_dailyLibItem ? _dailyLibItem->id : 0) + " for a cycle of " +
                              std::to_string(days) + " days");
    // The length is raised to 0 before the cast, because a negative int would become a huge size_t
    // and drop out of the minimum.
    return static_cast<int>(std::min({cells, recordDays, static_cast<std::size_t>(std::max(days, 0))}));
}

int DailyBonusWindowHelper::CurrentDay() const {
    return _dailyBonusController ? _dailyBonusController->CurrentDayIndex() : 0;
}

// Besides looking up the reward it has a side effect for today: `_drops` is replaced by the day's
// first decor skin, which HandOnClose reads after the claim. A day outside the record gives null.
const Drops* DailyBonusWindowHelper::DayDrop(int day) {
    if (!_dailyLibItem || day < 0 || day >= static_cast<int>(_dailyLibItem->days.size())) return nullptr;
    const Drops& drop = _dailyLibItem->days[day].Drop();
    if (day == CurrentDay() && !drop.decorSkins.empty() && drop.decorSkins.front()) {
        _drops = Drops();
        _drops.AddDecorSkin(drop.decorSkins.front()->id);
    }
    return &drop;
}

void DailyBonusWindowHelper::SetHudReciever() {
    if (auto flights = GameHudDropController::Instance(); flights && _hudReceiver)
        flights->RegisterReceiver(DecorSkinDropType, _hudReceiver);
}

// `_advDrop` is read even when the offer is then refused, and the ad events and the ShowAd call
// use it later. The offer needs an ad that may be shown now, a non-zero hard currency reward to
// print on the button, and a connection.
bool DailyBonusWindowHelper::ReadAdOffer() {
    _advDrop = GameAdsController::GetDrops(EAdsPlace::Daily);
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    auto hard = _advDrop ? _advDrop->GetMoneyDropByCurrencyId(HardCurrencyId) : Core::Shared<MoneyDropItem>();
    _adOfferShown = ads && ads->CanShowAdsNow(EAdsPlace::Daily, true) && _advDrop && hard && hard->value != 0 &&
                    Core::InternetChecker::IsConnectionAvailable();
    if (_adOfferShown) {
        // Logged after `_advDrop` is read, because LogAdsEvent sends that reward with the event.
        LogAdsEvent(EAdType::Rewarded, EAdStatus::Available);
        if (_advBtn) {
            _advBtn->SetText(Locale().dailyBonus.advBtn);
            _advBtn->SetPrice(hard->value);
        }
    }
    return _adOfferShown;
}

void DailyBonusWindowHelper::FitTakeButton(bool besideAdvert) {
    auto rect = _takeBtn ? _takeBtn->GetNode().GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
    if (!rect) return;
    // The button's own width is noted once, before the first resize. Reading it on a later visit
    // could return the 320 set here for an earlier offer, and the button would never regain its
    // width.
    if (_takeWidth <= 0.0f) _takeWidth = rect->SizeDelta().x;
    rect->SetSizeWithCurrentAnchors(0, besideAdvert ? WideCollectButton : _takeWidth);
}

void DailyBonusWindowHelper::LogAdsEvent(EAdType adType, EAdStatus status) {
    GameAnalyticsController::LogAdsEvent(_advDrop ? &*_advDrop : nullptr, EAdsPlace::Daily, adType, status);
}

void DailyBonusWindowHelper::AnimateShow(Core::Callback<void()> onDone) {
    Window::AnimateShow(std::move(onDone));
    if (_hardCurrencyPanel && _hardCurrencyPanel->IsInitialized() && !_hardCurrencyPanel->IsDisposed())
        _hardCurrencyPanel->Show();
}

// A claim detaches the button listeners and nothing on that path restores them, so a reused window
// has to attach them here.
void DailyBonusWindowHelper::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void DailyBonusWindowHelper::AttachListeners() {
    // This runs on each reload and again after a skipped or failed ad. Detaching first leaves one
    // handler per button, so one click can't start two claims.
    DetachListeners();
    Window::AttachListeners();
    if (_takeBtn) _takeBtn->AddClickListener(this, &DailyBonusWindowHelper::OnCloseClick);
    if (_advBtn) _advBtn->AddClickListener(this, &DailyBonusWindowHelper::OnWatchAdvClick);
}

void DailyBonusWindowHelper::DetachListeners() {
    Window::DetachListeners();
    if (_takeBtn) _takeBtn->RemoveClickListener(this, &DailyBonusWindowHelper::OnCloseClick);
    if (_advBtn) _advBtn->RemoveClickListener(this, &DailyBonusWindowHelper::OnWatchAdvClick);
}

// The collect and close buttons are required and throw when missing, while the ad button is
// optional. The locks last until BeginLoad unlocks the same three buttons.
void DailyBonusWindowHelper::LockButtons() {
    if (!_takeBtn) Fail("_takeBtn is null!");
    _takeBtn->Lock();
    if (_advBtn) _advBtn->Lock();
    auto dummy = Dummy();
    if (!dummy) Fail("_windowDummy is null!");
    if (!dummy->closeButton) Fail("_windowDummy.closeButton is null!");
    dummy->closeButton->Lock();
}

// Checks all it needs, down to today's cell, before it detaches the listeners or grants a reward,
// so a failed check throws with nothing handed out. The button argument is unused, which lets
// OnCompletedShowAd pass an empty one.
void DailyBonusWindowHelper::OnCloseClick(Core::Ref<BaseButton> /*button*/) {
    LockButtons();
    auto player = Player::Instance();
    if (!player) Fail("Player.Instance is null!");
    auto library = DailyLibrary::Instance();
    if (!library) Fail("DailyLibrary.Instance is null!");
    auto bonus = player->DailyBonus();
    if (!bonus) Fail("dailyBonus is null!");
    auto record = library->GetItem(bonus->CurrentLibItem());
    if (!record) Fail("dailyLibItem is null!");
    const int day = bonus->CurrentDayIndex();
    if (day < 0 || day >= static_cast<int>(record->days.size())) Fail("day is null!");
    // A copy, because the claim may go on only after the ad's flight, when the local `record` is
    // gone.
    const Drops reward(record->days[day].dayDrop);
    auto cell = CurrentCellNode();
    if (!cell) Fail("uiBonusItem is null!");

    DetachListeners();
    _claimedDay = day;
    const glm::vec3 from = cell->Position();
    if (!_adsShowed) return Collect(reward, from);

    // The ad's reward flies first, from the ad button; then the day's from its cell.
    const Drops adReward(GameAdsController::GetDrop(EAdsPlace::Daily));
    auto drop = player->Drop();
    // The ad's reward is applied to the player before its flight starts, and the flight gets the
    // resulting transaction number, or 0 without a drop controller.
    const std::int32_t transaction = drop ? drop->ApplyAnimatedDrop(adReward) : 0;
    auto flights = GameHudDropController::Instance();
    // The day's reward waits in this callback, which holds its own copies of the reward and the
    // start position. With no flight controller it is called at once, so the day is still
    // collected.
    auto onFlown = Core::Callback<void()>(this, [this, reward, from] { Collect(reward, from); });
    if (!flights) return onFlown();
    const glm::vec3 adFrom = _advBtn ? _advBtn->GetNode().Position() : from;
    flights->ShowHudDrop(adReward, {adFrom}, transaction, AdDropCountPerPart, PreviewType::size100x100,
                         std::move(onFlown), true, AdFlightSeconds, true);
}

// The window stays open during the pickup, which gets AfterCollect as its completion callback.
// BeforeCollect is the layout's last chance to change the cell before the reward leaves it.
void DailyBonusWindowHelper::Collect(const Drops& reward, glm::vec3 from) {
    BeforeCollect();
    auto player = Player::Instance();
    if (!player) Fail("Player.Instance is null!");
    player->PickupDailyBonus(reward, from.x, from.y,
                             Core::Callback<void()>(this, &DailyBonusWindowHelper::AfterCollect), true);
}

void DailyBonusWindowHelper::AfterCollect() {
    AfterCollectFlight();
    OnClosed.Remove(this, &DailyBonusWindowHelper::OnClose);
    // The exchange empties `_onClose` as it hands the callback over, so the callback can't run a
    // second time through OnClose.
    HandOnClose(OrNothing(std::exchange(_onClose, {})));
    if (_hardCurrencyPanel) _hardCurrencyPanel->Hide();
    Close();
}

// Without a won skin only the notification check stands before `onClose`. With one, the order is
// the skin overlay, the notification check, then `onClose`; each step gets the rest as its
// completion callback or as the next action of a chain.
void DailyBonusWindowHelper::HandOnClose(Core::Callback<void()> onClose) {
    auto checkNotifications = [](Core::Callback<void()> done) {
        EnableNotificationsWindow::CheckNotifications(NotesType::DailyBonus, std::move(done));
    };
    if (_drops.decorSkins.empty()) return checkNotifications(std::move(onClose));

    // A won decor skin goes through the older reward path first.
    RestorePurchaseParamsOld params;
    params.drops = _drops;
    params.TransactionId = -1;
    params.PlaceTag = DecorPlaceTag;
    auto manager = WindowManager::Instance();
    auto hub = GameUIController::Instance();
    // When a window chain already runs, or there is no manager, the steps are nested as callbacks
    // instead of starting a second chain.
    if (!manager || manager->HasWindowsChain()) {
        // Captures copies and no `this`, so it can still run after AfterCollect has closed the
        // window.
        auto then = Core::Callback<void()>::Unowned(
            [checkNotifications, onClose]() mutable { checkNotifications(std::move(onClose)); });
        if (hub)
            hub->ShowRestorePurchaseOverlayOld(params, std::move(then));
        else
            then();
        return;
    }
    auto chain = Core::MakeShared<Core::SerialProcess>();
    // `params` is captured by value because the action can outlive this call. Without a UI
    // controller it calls `done` itself, so the chain still reaches the notification check.
    chain->AddAsyncAction(Core::Callback<void(Core::Callback<void()>)>::Unowned([params](Core::Callback<void()> done) {
        if (auto ui = GameUIController::Instance())
            ui->ShowRestorePurchaseOverlayOld(params, std::move(done));
        else
            done();
    }));
    chain->AddAsyncAction(Core::Callback<void(Core::Callback<void()>)>::Unowned(checkNotifications));
    manager->BeginWindowChainProcess(chain, std::move(onClose));
}

// The way out for a visit closed without a claim; AfterCollect unsubscribes this handler before it
// closes the window.
void DailyBonusWindowHelper::OnClose(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &DailyBonusWindowHelper::OnClose);
    BeforeClose();
    if (_alertListening) {
        GameAdsController::OnClosedAlertWindow.Remove(this, &DailyBonusWindowHelper::TurnOnWindowDummy);
        _alertListening = false;
    }
    // The member is emptied before the call, so a callback that loads this window again can store
    // a new one without losing it.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

// Connection and ad are checked again, since either may have gone since ReadAdOffer. The click
// ends in the ad, the no-ads window or the internet alert; for the two alerts the frame is hidden
// and `back` returns it.
void DailyBonusWindowHelper::OnWatchAdvClick(Core::Ref<BaseButton> /*button*/) {
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    const bool online = Core::InternetChecker::IsConnectionAvailable();
    if (online && ads && ads->CanShowAdsNow(EAdsPlace::Daily)) {
        LockInteraction();
        DetachListeners();
        // The alert event belongs to the ads controller class and not to this window. The flag
        // keeps the subscription single over repeated clicks and tells OnClose and ClearOnDestroy
        // whether there is one to remove.
        if (!_alertListening) {
            GameAdsController::OnClosedAlertWindow.Add(this, &DailyBonusWindowHelper::TurnOnWindowDummy);
            _alertListening = true;
        }
        ads->ShowAd(EAdsPlace::Daily, _advDrop ? &*_advDrop : nullptr,
                    GameAdsController::ShowAdCallback(this, &DailyBonusWindowHelper::OnCompletedShowAd));
        return;
    }
    const auto back = Core::Callback<void()>(this, &DailyBonusWindowHelper::TurnOnWindowDummy);
    if (online)
        GameWindowManager::OpenNoAdsWindow(EAdsPlace::Daily, "", false, back);
    else
        GameWindowManager::OpenInternetAlertWindow(back, false);
    SetFrameActive(false);
}

void DailyBonusWindowHelper::OnCompletedShowAd(ShowAdResult result) {
    switch (result.Status) {
        case EAdStatus::Watched:
            // Has to be set before OnCloseClick, which reads it to decide whether the ad's reward
            // is added. The listeners stay detached here because the claim follows at once.
            _adsShowed = true;
            AllowInteraction();
            OnCloseClick({});
            GameAnalyticsController::LogEvent(
                DropChangedMetaData(AdPlaceTag, "ads", EBroadcastChannel::Default, _advDrop.value_or(Drops()), 0));
            return;
        case EAdStatus::Skipped:
            _adsShowed = false;
            AllowInteraction();
            AttachListeners();
            return;
        case EAdStatus::Failed:
            // The ads layer opens its no-ads alert; its closing brings the frame back.
            SetFrameActive(false);
            AllowInteraction();
            AttachListeners();
            return;
        default:
            return;
    }
}

// The frame comes back after FrameReturnDelay and not at once, whichever alert was closed.
void DailyBonusWindowHelper::TurnOnWindowDummy() {
    Core::DOVirtualDbg::DelayedCall2(this, FrameReturnTag, FrameReturnDelay, [this] { SetFrameActive(true); });
}

void DailyBonusWindowHelper::SetFrameActive(bool active) {
    if (auto dummy = Dummy()) dummy->GetNode().SetActive(active);
}

void DailyBonusWindowHelper::ClearOnDestroy(bool destroy) {
    if (destroy && _hardCurrencyPanel && !_hardCurrencyPanel->IsDisposed()) _hardCurrencyPanel->Dispose();
    // The event outlives the window, so the handler has to go whether or not `destroy` is set; the
    // currency panel is disposed only on a real destroy.
    if (_alertListening) {
        GameAdsController::OnClosedAlertWindow.Remove(this, &DailyBonusWindowHelper::TurnOnWindowDummy);
        _alertListening = false;
    }
    DetachListeners();
    Window::ClearOnDestroy(destroy);
}

}  // namespace Quorlin::Game
