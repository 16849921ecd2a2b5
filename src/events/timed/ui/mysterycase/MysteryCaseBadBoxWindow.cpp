/*
 * Offers the player a way to go on after a lost pick and reports the choice to whoever opened the
 * window. Load stores the callback and reads the price, the opening event picks the buttons, and
 * the opened event announces readiness. The paid, advert and free continues all save the gained
 * rewards, log the attempt and end in FinishPurchase, which marks the close as a continue. Every
 * close goes through CloseWindow, which answers the callback at most once, or not at all when the
 * event's time has run out.
 */
#include "events/timed/ui/mysterycase/MysteryCaseBadBoxWindow.h"

#include <string>
#include <utility>

#include "events/timed/MysteryCaseEventController.h"
#include "framework/online/InternetChecker.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/rewards/Price.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/MetaRecords.h"
#include "player/Player.h"
#include "player/controllers/PriceController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(MysteryCaseBadBoxWindow);

namespace {

// Serves as the place passed to the bank window and as the last two values of the analytics
// record, so a change here alters both.
constexpr const char* kBadBoxPlace = "mystery_case";
constexpr const char* kBadBoxEventName = "MYSTERY_CASE_EVENT_DATA";

// Lets SetButtons pass buttons of different types to SetShown; an unbound button gives an empty
// node reference.
template <class Button>
Ref<Stage::Node> NodeOf(const Ref<Button>& button) {
    return button ? button->NodeRef() : Ref<Stage::Node>();
}

}  // namespace

void MysteryCaseBadBoxWindow::Bind(Core::Fields& fields) {
    MysteryCaseDropsWindow::Bind(fields);
    FIELDS(fields, _buyContinueBtn, _advBtn, _freePlayBtn, _closeBtn);
}

void MysteryCaseBadBoxWindow::OnCreated() {
    MysteryCaseDropsWindow::OnCreated();
    OnOpening.Add(this, &MysteryCaseBadBoxWindow::OnOpeningWindow);
    OnOpened.Add(this, &MysteryCaseBadBoxWindow::OnOpenedWindow);
}

// Prepares the window for one question. The order matters: the controller supplies the market
// item, and SetText puts that item's price on the buy button.
void MysteryCaseBadBoxWindow::Load(Core::Callback<void(bool)> onDone) {
    // Only its own close button gives the game up.
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    CurrentInstance = Ref<MysteryCaseBadBoxWindow>(this);
    _onDone = std::move(onDone);
    IsReadyForInteraction = false;
    TakeController();
    _marketLib = _controller ? _controller->CurrentAttemptMarketLibItem() : Core::Shared<MarketLibItem>();
    // Giving up is the default answer. FinishPurchase alone clears this, so any other reported
    // close gives the callback false.
    _closedManually = true;
    SetDrops(true);
    SetText();
}

// Starts from the ordinary set of buttons. A SetButtons(true) for the guided game has to come
// after this event, or it is overwritten here.
void MysteryCaseBadBoxWindow::OnOpeningWindow(Ref<BaseWindow> /*window*/) {
    IsReadyForInteraction = false;
    SetButtons(false);
}

void MysteryCaseBadBoxWindow::OnOpenedWindow(Ref<BaseWindow> /*window*/) {
    IsReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

bool MysteryCaseBadBoxWindow::AdOffered() const {
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Ref<GameAdsController>();
    return Core::InternetChecker::IsConnectionAvailable() && ads && ads->CanShowAdsNow(EAdsPlace::Mystery_Case, true);
}

// In the guided game the free button stands alone. Otherwise the buy button is shown, joined by
// the advert button when an advert can be played now. The flag is kept because FinishPurchase
// reads it to decide whether the attempt counts.
void MysteryCaseBadBoxWindow::SetButtons(bool isFreeAttemp) {
    _isTutorialState = isFreeAttemp;
    const bool advert = AdOffered() && !_isTutorialState;
    SetShown(NodeOf(_advBtn), advert);
    SetShown(NodeOf(_freePlayBtn), _isTutorialState);
    SetShown(NodeOf(_buyContinueBtn), !_isTutorialState);
    // Logged on each call that offers the advert, so calling SetButtons again reports it again.
    if (advert) GameAnalyticsController::LogAdsEvent(EAdsPlace::Mystery_Case, EAdType::Rewarded, EAdStatus::Available);
}

void MysteryCaseBadBoxWindow::SetText() {
    const auto& texts = Locale().mysteryCaseBadBox;
    SetTitle(texts.title);
    if (_description) _description->SetText(texts.description);
    // Without a market item the label shows 0, and OnBuyButtonClick then does nothing.
    const int hard = _marketLib ? _marketLib->GetPrice().GetHard() : 0;
    if (_buyContinueBtn) _buyContinueBtn->SetText(texts.buyBtn + " " + std::to_string(hard));
    if (_freePlayBtn) _freePlayBtn->SetText(texts.freeAttemp);
    if (_advBtn) _advBtn->SetText(texts.adsBtn);
}

void MysteryCaseBadBoxWindow::OnBuyButtonClick(Ref<BaseButton> /*button*/) {
    if (!_marketLib || !_controller) return;
    const auto& price = _marketLib->GetPrice();
    auto player = Player::Instance();
    auto prices = player ? player->Price() : Ref<PriceController>();
    // A player who cannot pay is sent to the bank while this window stays open with its callback
    // unanswered, so the purchase can be tried again afterwards.
    if (!prices || !prices->CheckCanPayPrice(price)) {
        GameWindowManager::OpenBankWindow(false, kBadBoxPlace, "", {}, false);
        return;
    }
    _controller->CopyGainedRewardsInUnclaimedReward();
    prices->PayInstantPrice(price);
    LogAttempt("attempt_hard", price.GetHard());
    FinishPurchase();
}

// Connection and advert are checked again because the button was chosen when the window opened,
// and either may have changed since.
void MysteryCaseBadBoxWindow::OnWatchAdvClick(Ref<BaseButton> /*button*/) {
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        GameWindowManager::OpenInternetAlertWindow({}, false);
        return;
    }
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Ref<GameAdsController>();
    if (!ads || !ads->CanShowAdsNow(EAdsPlace::Mystery_Case, true)) {
        GameWindowManager::OpenNoAdsWindow(EAdsPlace::Mystery_Case, "", false, {});
        return;
    }
    // Nothing may be tapped during the advert. Detaching also removes the timer listener, so an
    // expiry in that time does not reach OnTimerExpired and has to be checked when the advert
    // ends.
    LockInteraction();
    DetachListeners();
    ads->ShowAd(EAdsPlace::Mystery_Case, nullptr,
                GameAdsController::ShowAdCallback(this, &MysteryCaseBadBoxWindow::OnCompletedShowAd));
}

// Interim results are ignored, so the lock and the listeners taken off in OnWatchAdvClick come
// back once the result is final. A final result other than Watched leaves the window open for
// another choice.
void MysteryCaseBadBoxWindow::OnCompletedShowAd(ShowAdResult result) {
    if (!result.IsFinal()) return;
    AllowInteraction();
    AttachListeners();
    if (!_controller) return;
    // The event ended while the advert played: the game is over, nothing goes on.
    if (_controller->IsTimeExpired()) return CloseWindow(false);
    if (result.Status != EAdStatus::Watched) return;
    _controller->CopyGainedRewardsInUnclaimedReward();
    LogAttempt("attempt_ads", 0);
    FinishPurchase();
}

// Costs nothing and logs an amount of 0. In the guided game FinishPurchase leaves the attempt
// counter as it is.
void MysteryCaseBadBoxWindow::OnFreePlayBtnClick(Ref<BaseButton> /*button*/) {
    if (!_controller) return;
    _controller->CopyGainedRewardsInUnclaimedReward();
    // The free continue keeps the status of a paid one.
    LogAttempt("attempt_hard", 0);
    FinishPurchase();
}

// Common end of the three continues. The flag must be cleared before Close, which turns it into
// the callback's answer: _closedManually false gives onDone(true).
void MysteryCaseBadBoxWindow::FinishPurchase() {
    if (!_isTutorialState && _controller) _controller->IncreaseAttemptCounter();
    _closedManually = false;
    Close();
}

// The callers log before FinishPurchase, so the step is the level at the moment of the choice,
// before the counter rises and the callback runs. It is 0 without a controller.
void MysteryCaseBadBoxWindow::LogAttempt(const char* status, int hardAmount) {
    const auto step = _controller ? static_cast<std::uint32_t>(_controller->CurrentLevel()) : 0u;
    GameAnalyticsController::LogEvent(
        MysteryCaseMetaData(status, hardAmount, step, kBadBoxEventName, kBadBoxPlace, kBadBoxPlace));
}

void MysteryCaseBadBoxWindow::OnCloseBtnClick(Ref<BaseButton> /*button*/) { Close(); }

void MysteryCaseBadBoxWindow::OnTimerExpired() {
    // The game is over: nothing may be bought for it any more. The main window hands the
    // winnings out and closes; this window goes without answering it.
    if (State() == WindowState::Open || State() == WindowState::Opening) CloseWindow(false);
}

void MysteryCaseBadBoxWindow::Close() { CloseWindow(true); }

void MysteryCaseBadBoxWindow::CloseWindow(bool report) {
    ClearDrops();
    // The callback is moved out before it is called, so a second close, even one made from inside
    // the callback, finds it empty and cannot answer twice. It runs while the listeners are still
    // attached and the base window is not yet closed.
    auto onDone = std::exchange(_onDone, {});
    if (report && onDone) onDone(!_closedManually);
    DetachListeners();
    // The qualified call goes to the base version; a plain Close() would come back into this
    // method.
    MysteryCaseDropsWindow::Close();
}

void MysteryCaseBadBoxWindow::ReloadContent() {
    AttachListeners();
    MysteryCaseDropsWindow::ReloadContent();
}

// Runs on every content reload and after an advert, so it detaches first; otherwise one tap could
// reach a handler twice.
void MysteryCaseBadBoxWindow::AttachListeners() {
    DetachListeners();
    if (_buyContinueBtn) _buyContinueBtn->AddClickListener(this, &MysteryCaseBadBoxWindow::OnBuyButtonClick);
    if (_advBtn) _advBtn->AddClickListener(this, &MysteryCaseBadBoxWindow::OnWatchAdvClick);
    if (_freePlayBtn) _freePlayBtn->AddClickListener(this, &MysteryCaseBadBoxWindow::OnFreePlayBtnClick);
    AttachRowListeners();
    if (_closeBtn) _closeBtn->AddClickListener(this, &MysteryCaseBadBoxWindow::OnCloseBtnClick);
    if (_controller) _controller->OnTimerExpired.Add(this, &MysteryCaseBadBoxWindow::OnTimerExpired);
    MysteryCaseDropsWindow::AttachListeners();
}

// Mirrors AttachListeners: a listener added there needs its removal here, or it outlasts the close
// and doubles on the next attach.
void MysteryCaseBadBoxWindow::DetachListeners() {
    if (_buyContinueBtn) _buyContinueBtn->RemoveClickListener(this, &MysteryCaseBadBoxWindow::OnBuyButtonClick);
    if (_advBtn) _advBtn->RemoveClickListener(this, &MysteryCaseBadBoxWindow::OnWatchAdvClick);
    if (_freePlayBtn) _freePlayBtn->RemoveClickListener(this, &MysteryCaseBadBoxWindow::OnFreePlayBtnClick);
    DetachRowListeners();
    if (_closeBtn) _closeBtn->RemoveClickListener(this, &MysteryCaseBadBoxWindow::OnCloseBtnClick);
    if (_controller) _controller->OnTimerExpired.Remove(this, &MysteryCaseBadBoxWindow::OnTimerExpired);
    MysteryCaseDropsWindow::DetachListeners();
}

}  // namespace Quorlin::Game
