/*
 * Runs the window that refills lives for hard currency or an advert, or offers to start a level
 * when they are already full. Load picks one of these two contents, sizes the frame for the
 * orientation, adds a battle-pass panel if one applies and later fits the whole group below the
 * counters. Late update repeats the layout when the canvas or the frame changes. Buying and
 * watching an advert both set _scheduledForClosing, which keeps the lives timer from closing the
 * window before they do.
 */
#include "level/windows/LivesBuyWindow.h"

#include <algorithm>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/panels/BattlePassLivesPanel.h"
#include "framework/Juggler.h"
#include "framework/game/TimeUtil.h"
#include "framework/online/InternetChecker.h"
#include "framework/screen/ScreenUtil.h"
#include "level/windows/WindowFit.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/PriceController.h"
#include "shell/flights/GameHudPriceController.h"
#include "shell/flights/PreviewType.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/LivesPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/fitting/OrientationRect.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/widgets/buttons/TextPriceButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LivesBuyWindow);

namespace {

constexpr const char* kLevelScreenName = "Match3";
constexpr const char* kBankPlaceTag = "lives_window";
constexpr const char* kDropPlace = "lives_buy";
constexpr const char* kDropType = "boost_buy";
constexpr const char* kBuyPlayCaller = "LivesBuyWindow : OnPlayBtnClick";
constexpr std::int32_t kPriceFlightParts = 5;

Core::Ref<LiveController> PlayerLives() {
    auto player = Player::Instance();
    return player ? player->Lives() : Core::Ref<LiveController>();
}

Core::Ref<GameAdsController> Ads() {
    auto player = Player::Instance();
    return player ? player->Ads() : Core::Ref<GameAdsController>();
}

bool OnLevelScreen() {
    auto screens = ScreenManager::Instance();
    auto current = screens ? screens->CurrentScreen() : Core::Ref<BaseScreen>();
    return current && current->Name() == kLevelScreenName;
}

template <class T>
void ShowPanel(const Core::Ref<T>& panel) {
    // A panel that is not yet initialized or already disposed is skipped.
    if (panel && panel->IsInitialized() && !panel->IsDisposed()) panel->Show();
}

template <class T>
void HidePanel(const Core::Ref<T>& panel) {
    if (panel) panel->Hide();
}

// Takes the field by reference and empties it, so later calls skip the panel.
template <class T>
void DisposePanel(Core::Ref<T>& panel) {
    if (panel && !panel->IsDisposed()) panel->Dispose();
    panel = {};
}

}  // namespace

void LivesBuyWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    // The content methods use the required fields unchecked; the descriptions and counter panels
    // are optional and tested before use.
    REQUIRED(fields, _background, _livesCountLabel, _fullLivesCountLabel, _timer, _buyButton, _watchAdvButton,
             _playButton, _notEnoughInfo, _enoughInfo, _group);
    FIELDS(fields, _notEnoughDescription, _enoughDescription, _softCurrencyPanel, _hardCurrencyPanel, _livesPanel,
           _verticalWidth, _horizontalWidth, _countersBottom);
}

float LivesBuyWindow::GroupFitScale(float canvasWidth, float canvasHeight, float groupWidth, float groupHeight) {
    return WindowFit::Scale({canvasWidth, canvasHeight}, {groupWidth, groupHeight},
                            {GROUP_FIT_MARGIN, GROUP_FIT_MARGIN});
}

WindowFit::Placement LivesBuyWindow::PlaceGroup(glm::vec2 canvas, glm::vec2 group, float countersBottom) {
    return WindowFit::PlaceBelow(canvas, group, {GROUP_FIT_MARGIN, GROUP_FIT_MARGIN}, countersBottom,
                                 GROUP_BOTTOM_MARGIN);
}

std::int32_t LivesBuyWindow::PriceFlightPart(std::int32_t hardPrice) {
    // Integer division drops the remainder, and the result is never below 1: a price of 900 gives
    // 180, 12 gives 2, and 3 would give 0 but is raised to 1.
    return std::max(hardPrice / kPriceFlightParts, 1);
}

bool LivesBuyWindow::ShowsEnoughContent() const { return _enoughInfo && _enoughInfo->ActiveSelf(); }

void LivesBuyWindow::Load(Core::Callback<void()> onComplete) {
    _livesBuyed = false;
    SetAdvertPlace(EAdsPlace::Lives);
    RunOnClosed(std::move(onComplete));
    _scheduledForClosing = false;
    auto lives = PlayerLives();
    // Without a lives controller the window takes the full-lives content, so it never offers a
    // purchase it could not carry out.
    if (!lives || lives->IsFull())
        SetEnoughContent();
    else
        SetNotEnoughContent();
    SetOrientationWidth();
    // A panel left by an earlier Load goes first, and its room with it, before a new one is
    // created. The fit is delayed and so measures a group that already includes the new panel.
    DestroyBPPanel();
    TryCreateBPPanel();
    Core::Juggler::Invoke(GROUP_FIT_DELAY, Core::Callback<void()>(this, &LivesBuyWindow::FitGroup));
}

void LivesBuyWindow::SetOrientationWidth() {
    if (!_background) return;
    // The frame's own landscape rectangle (a low frame) first, also while the window waits
    // inactive, so that the group is measured on the frame of this orientation.
    if (auto orientation = _background->GetNode().GetComponent<OrientationRect>()) orientation->Apply();
    // The size is read after the orientation rectangle has been applied, because only the width is
    // replaced and the height is kept.
    const auto size = _background->SizeDelta();
    _background->SetSizeDelta({Core::ScreenUtil::IsVertical() ? _verticalWidth : _horizontalWidth, size.y});
    LayOutGroup();
}

void LivesBuyWindow::LayOutGroup() {
    if (!_group || !_background) return;
    // The template's group is as high as the upright frame and wider by a margin.
    if (!_groupMarginCaptured) {
        // Captured once, from the template's own width, because the lines below overwrite it. With
        // a group of 700 and an upright frame of 640 the margin is 60, and a landscape frame of
        // 900 then gets a group of 960. Measured again after that, the margin would come out as
        // 320.
        _groupMargin = _group->SizeDelta().x - _verticalWidth;
        _groupMarginCaptured = true;
    }
    // The group holds the frame and, below it, the pass's panel: the frame stands in its upper part.
    const auto frame = _background->SizeDelta();
    // The group grows by the panel's room and the frame moves up by half of it, which leaves the
    // whole room below. With centred anchors, a frame 800 high and a room of 200 give a group from
    // -500 to 500 and a frame from -300 to 500.
    _group->SetSizeDelta({frame.x + _groupMargin, frame.y + _bPPanelRoom});
    _background->SetAnchoredPosition({_background->AnchoredPosition().x, _bPPanelRoom / 2});
    // Late update compares the frame with these values to notice that something else has changed
    // it.
    _laidOutFrame = {frame, _bPPanelRoom / 2};
}

void LivesBuyWindow::FitGroup() {
    // On a shallow canvas the frame would otherwise rise under the counters shown over the dimmer.
    if (!_group) return;
    WindowFit::FitBelow(GetNode(), *_group, {GROUP_FIT_MARGIN, GROUP_FIT_MARGIN}, _countersBottom, GROUP_BOTTOM_MARGIN);
    _fittedCanvas = WindowFit::CanvasSize(GetNode());
}

void LivesBuyWindow::OnLateUpdate() {
    LivesAdvertWindow::OnLateUpdate();
    // FitGroup records the canvas size, so zero means that no fit has been made yet and there is
    // nothing to keep up to date.
    if (_fittedCanvas == glm::vec2(0.0f)) return;
    if (WindowFit::CanvasSize(GetNode()) != _fittedCanvas) {
        // A new canvas size may mean a new orientation, so the width is chosen again before the
        // fit.
        SetOrientationWidth();
        FitGroup();
        return;
    }
    // The frame's landscape rectangle applied as the window came up (it waited inactive): the
    // group is laid out on it anew.
    if (_background &&
        (_background->SizeDelta() != _laidOutFrame.size || _background->AnchoredPosition().y != _laidOutFrame.y)) {
        // Here the frame's size is accepted as found and recorded, so the next update sees no
        // difference and the layout does not repeat each frame.
        LayOutGroup();
        FitGroup();
    }
}

void LivesBuyWindow::SetEnoughContent() {
    // The timer must stop here: with full lives its next tick would close the window.
    UnsubscribeTimer();
    _enoughInfo->SetActive(true);
    _notEnoughInfo->SetActive(false);
    const auto& texts = Locale().lives;
    SetTitle(texts.enoughTitle);
    if (_enoughDescription) _enoughDescription->SetText(texts.enoughDescription);
    auto lives = PlayerLives();
    // The label shows the maximum, not the current count.
    _fullLivesCountLabel->SetText(std::to_string(lives ? lives->GetCurrentLiveMaxValue() : 0));
    _playButton->SetText(texts.playButton);
    _playButton->GetNode().SetActive(true);
    _buyButton->GetNode().SetActive(false);
    _watchAdvButton->GetNode().SetActive(false);
}

void LivesBuyWindow::SetNotEnoughContent() {
    _notEnoughInfo->SetActive(true);
    _enoughInfo->SetActive(false);
    const auto& texts = Locale().lives;
    SetTitle(texts.title);
    if (_notEnoughDescription) _notEnoughDescription->SetText(texts.timerDescription);
    auto lives = PlayerLives();
    _livesCountLabel->SetText(std::to_string(lives ? lives->Count() : 0));
    auto market = MarketLibrary::Instance();
    _marketLib = market ? market->GetItem(ID_LIVES) : Core::Shared<MarketLibItem>();
    _buyButton->SetText(texts.buyButton);
    // Without a market record the price shows as 0, and OnBuyClick ignores the tap.
    _buyButton->SetPrice(_marketLib ? _marketLib->GetPrice().GetHard() : 0);
    _buyButton->GetNode().SetActive(true);
    _watchAdvButton->SetText(texts.advInfo);
    UpdateAdvButton();
    _playButton->GetNode().SetActive(false);
    // Unsubscribing first keeps one subscription when the content is filled again.
    UnsubscribeTimer();
    if (lives) {
        lives->OnTick.Add(this, &LivesBuyWindow::UpdateTimer);
        _timerSubscribed = true;
    }
    // Called at once so that the time does not wait for the first tick; it also replaces the count
    // set above with FakeCount.
    UpdateTimer();
}

void LivesBuyWindow::UpdateAdvButton() {
    auto lives = PlayerLives();
    auto ads = Ads();
    // The advert button needs a connection, an advert ready for this place and lives that are not
    // full.
    const bool shown = Core::InternetChecker::IsConnectionAvailable() && ads &&
                       ads->CanShowAdsNow(EAdsPlace::Lives, true) && lives && !lives->IsFull();
    _watchAdvButton->GetNode().SetActive(shown);
    if (!shown) return;
    // The drops are taken before logging because the log call sends them.
    TakeAdvertDrops();
    LogAdsEvent(EAdType::Rewarded, EAdStatus::Available);
}

void LivesBuyWindow::UpdateTimer() {
    auto lives = PlayerLives();
    if (!lives) return;
    // Lives that fill up by waiting close the window. During a purchase or after a watched advert
    // the flag blocks this, and those paths close it themselves.
    if (lives->IsFull() && !_scheduledForClosing) {
        UnsubscribeTimer();
        Close();
        return;
    }
    _livesCountLabel->SetText(std::to_string(lives->FakeCount()));
    _timer->SetText(Utils::TimeUtil::SecondsToTimeString(lives->GetTimeToAutoIncrement()));
}

// The flag makes repeated calls harmless, and it is cleared even when the player is already gone.
void LivesBuyWindow::UnsubscribeTimer() {
    if (!_timerSubscribed) return;
    _timerSubscribed = false;
    if (auto lives = PlayerLives()) lives->OnTick.Remove(this, &LivesBuyWindow::UpdateTimer);
}

void LivesBuyWindow::OnAdvertWatched() {
    // Set before the overlay opens: if the reward fills the lives, a tick would otherwise close
    // the window beneath it.
    _scheduledForClosing = true;
    auto hud = GameUIController::Instance();
    if (!hud) return;
    hud->ShowRewardOverlay(
        AdvertDrops(),
        Core::Callback<void()>(this,
                               [this] {
                                   // The overlay may finish after the window has begun to close,
                                   // so Close is called only while it is open or opening.
                                   if (State() == WindowState::Open || State() == WindowState::Opening) Close();
                               }),
        DropManagement::All, "", true, true, true);
}

void LivesBuyWindow::OpenBank() { GameWindowManager::OpenBankWindow(false, kBankPlaceTag, "", {}, false); }

void LivesBuyWindow::OnBuyClick(Core::Ref<BaseButton> button) {
    auto player = Player::Instance();
    auto prices = player ? player->Price() : Core::Ref<PriceController>();
    auto lives = PlayerLives();
    // Everything the purchase needs is checked before any payment, so it cannot stop halfway for
    // lack of one of them.
    if (!_marketLib || !prices || !lives) return;
    const Price& price = _marketLib->GetPrice();
    if (!prices->CheckCanPayPrice(price)) {
        // When the player cannot pay, the bank opens and this window stays as it is.
        OpenBank();
        return;
    }
    // Set before paying, because the lives are filled at the end of this method, possibly while
    // the price is still flying, and a tick would then close the window early.
    _scheduledForClosing = true;
    LockInteraction();
    const auto transactionId = prices->PayAnimatedPrice(price);
    if (!OnLevelScreen()) {
        // Outside the level screen both timers stop, so that ticks do not change the shown lives
        // while the price flies.
        if (_livesPanel) _livesPanel->StopUpdateTimer();
        UnsubscribeTimer();
    }
    const auto hard = price.GetHard();
    const glm::vec3 to = button ? button->GetNode().Position() : GetNode().Position();
    auto from = _hardCurrencyPanel ? _hardCurrencyPanel->HUDReceiver() : Core::Ref<Stage::Node>();
    // Ends the purchase when the flight completes, or at once when there is no flight or no
    // controller to start one. _livesBuyed tells AfterClosed to show the refill in the HUD.
    auto onFlown = [this] {
        _livesBuyed = true;
        AllowInteraction();
        Close();
    };
    if (auto flights = GameHudPriceController::Instance()) {
        auto flight = flights->ApplyHudPrice(price, to, transactionId, PriceFlightPart(hard), PRICE_FLIGHT_DURATION,
                                             PreviewType::size150x150, from);
        if (flight)
            flight.OnComplete(onFlown);
        else
            onFlown();
    } else {
        onFlown();
    }
    // Logged before FillLives, because afterwards CountToFull would no longer tell how many lives
    // were bought. The price goes in as a negative change: 900 is logged as -900.
    GameAnalyticsController::LogEvent(DropChangedMetaData(kDropPlace, kDropType, EBroadcastChannel::Default, 0, -hard,
                                                          {}, {}, {}, lives->CountToFull(), {}));
    lives->FillLives();
}

void LivesBuyWindow::OnHardCurrencyClick(Core::Ref<BaseButton>) { OpenBank(); }

void LivesBuyWindow::OnPlayClick(Core::Ref<BaseButton>) {
    // The level start is requested before closing, so the caller's callback runs after that
    // request.
    if (auto hud = GameUIController::Instance()) hud->TryStartLevel(kBuyPlayCaller, true);
    Close();
}

void LivesBuyWindow::AnimateShow(Core::Callback<void()> onDone) {
    if (auto dummy = Dummy())
        if (auto rect = dummy->GetNode().GetComponent<Stage::RectTransform>()) rect->Refresh();
    Window::AnimateShow(std::move(onDone));
    // The counters appear as soon as the show animation has been started, without waiting for
    // onDone.
    ShowPanel(_softCurrencyPanel);
    ShowPanel(_hardCurrencyPanel);
    ShowPanel(_livesPanel);
}

void LivesBuyWindow::AnimateHide(Core::Callback<void()> onDone) {
    Window::AnimateHide(std::move(onDone));
    HidePanel(_softCurrencyPanel);
    HidePanel(_hardCurrencyPanel);
    HidePanel(_livesPanel);
}

// Only a completed purchase sets _livesBuyed, so a watched advert does not lead to ShowLivesBuy
// here.
void LivesBuyWindow::AfterClosed() {
    // On the level screen the HUD's lives panel is not shown, so there is nothing to animate into.
    if (_livesBuyed && !OnLevelScreen())
        if (auto hud = GameUIController::Instance()) hud->ShowLivesBuy();
}

void LivesBuyWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void LivesBuyWindow::AttachListeners() {
    // ReloadContent attaches again on a window that may already listen; detaching first keeps one
    // tap from buying twice.
    DetachListeners();
    _buyButton->AddClickListener(this, &LivesBuyWindow::OnBuyClick);
    _watchAdvButton->AddClickListener(this, &LivesBuyWindow::OnWatchAdvClick);
    _playButton->AddClickListener(this, &LivesBuyWindow::OnPlayClick);
    if (_hardCurrencyPanel) _hardCurrencyPanel->AddClickListener(this, &LivesBuyWindow::OnHardCurrencyClick);
    Window::AttachListeners();
}

void LivesBuyWindow::DetachListeners() {
    if (_buyButton) _buyButton->RemoveClickListener(this, &LivesBuyWindow::OnBuyClick);
    if (_watchAdvButton) _watchAdvButton->RemoveClickListener(this, &LivesBuyWindow::OnWatchAdvClick);
    if (_playButton) _playButton->RemoveClickListener(this, &LivesBuyWindow::OnPlayClick);
    if (_hardCurrencyPanel) _hardCurrencyPanel->RemoveClickListener(this, &LivesBuyWindow::OnHardCurrencyClick);
    Window::DetachListeners();
}

void LivesBuyWindow::ClearOnDestroy(bool restart) {
    // The counter panels are disposed only on a restart.
    if (restart) {
        DisposePanel(_softCurrencyPanel);
        DisposePanel(_hardCurrencyPanel);
        DisposePanel(_livesPanel);
    }
    DetachListeners();
    // Removing the panel also lays out and fits the group again, so it comes before the base class
    // clears the window.
    DestroyBPPanel();
    UnsubscribeTimer();
    Window::ClearOnDestroy(restart);
}

void LivesBuyWindow::TryCreateBPPanel() {
    auto player = Player::Instance();
    auto pass = player ? player->RegularBattlePass() : Core::Ref<BattlePass>();
    // The panel is created only for a regular pass that is active, ready to show and not
    // purchased, and it needs the group as its parent.
    if (!pass || !pass->IsActive() || !pass->IsReadyToShow() || pass->IsPurchased() || !_group) return;
    auto node = pass->CreateBattlePassLivesPanel(Core::Ref<Stage::Node>(&_group->GetNode()));
    auto panel = node ? node->GetComponent<BattlePassLivesPanel>() : Core::Ref<BattlePassLivesPanel>();
    if (!panel) {
        // A node without the expected component is destroyed at once, since _bPPanel does not hold
        // it yet and DestroyBPPanel would not find it.
        if (node) node->Destroy();
        return;
    }
    _bPPanel = node;
    panel->Load(Core::Ref<LivesBuyWindow>(this), pass);
    // The panel hangs below the frame: the group grows by its height, so that it is fitted too.
    if (auto rect = node->GetComponent<Stage::RectTransform>()) MakeRoomForBPPanel(rect->SizeDelta().y);
}

void LivesBuyWindow::MakeRoomForBPPanel(float height) {
    LayOutGroup();
    // A negative height gives room back: a panel of 200 takes the room from 0 to 200, and -200
    // returns it to 0.
    _bPPanelRoom += height;
    LayOutGroup();
}

void LivesBuyWindow::DestroyBPPanel() {
    if (!_bPPanel) return;
    // The panel is cleared while its node still exists, and the node is destroyed after that.
    if (auto panel = _bPPanel->GetComponent<BattlePassLivesPanel>()) panel->Clear();
    _bPPanel->Destroy();
    _bPPanel = {};
    // Passing the negated total brings the room back to exactly 0, whatever height was added.
    if (_group) MakeRoomForBPPanel(-_bPPanelRoom);
    FitGroup();
}

}  // namespace Quorlin::Game
