/*
 * Runs the continue-or-give-up decision after a failed level. Load resets the state for one
 * decision and picks the content, whose buttons lead to a payment, the bank window or the quit
 * confirmation. The handler gets true after a successful payment and false after a confirmed quit.
 * While the bank or quit window is up, the overlay sits on a lower layer and is raised again when
 * that window reports back. The animation and decision flags together keep taps from acting at the
 * wrong time.
 */
#include "level/overlays/LevelFailOverlay.h"

#include "framework/audio/GameAudioController.h"
#include "level/CompositeLevelRound.h"
#include "level/Match3Screen.h"
#include "level/overlays/LevelFailOverlayContent.h"
#include "level/windows/LevelEndWindow.h"
#include "level/windows/LevelWindowPlaces.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"
#include "player/controllers/PriceController.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelFailOverlay);

namespace {

constexpr const char* kContinuePlace = "advice_level";
constexpr const char* kContinueType = "boost_buy";

// A missing screen or round counts as no playback, so the buttons stay usable then.
bool ReplayPlaysBack() {
    auto screen = Match3Screen::Instance();
    auto round = screen ? screen->LevelRound() : Ref<CompositeLevelRound>();
    return round && round->IsReplayPlaybackMode();
}

}  // namespace

void LevelFailOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _portraitContent);
}

// Has to run before the listeners are attached: it sets the current content, and without it
// AttachListeners finds no buttons.
void LevelFailOverlay::Load(Core::Callback<void(bool)> decisionMadeHandler) {
    _decisionMadeHandler = std::move(decisionMadeHandler);
    _decisionMade = false;
    // Removing first keeps one subscription when Load runs again before the overlay was hidden.
    OnHideDone.Remove(this, &LevelFailOverlay::OnHiderHide);
    OnHideDone.Add(this, &LevelFailOverlay::OnHiderHide);
    _currentContent = _portraitContent;
    auto market = MarketLibrary::Instance();
    // An empty record is tolerated: the content still loads, but OnPlayBtnClick then does nothing.
    _market = market ? market->GetItem(ContinueMarketId) : Core::Shared<MarketLibItem>();
    if (_currentContent) {
        _currentContent->GetNode().SetActive(true);
        _currentContent->Load(_market);
    }
}

void LevelFailOverlay::PrepareForAnimation(float /*delay*/) {
    if (_currentContent) _currentContent->PrepareForAnimation();
}

void LevelFailOverlay::AnimateShowChildren() {
    // The dimming layer is never made to close it: only the two buttons answer.
    _onAnimPlay = true;
    Core::GameAudioController::PlaySound(*this, ShowSound, ShowSoundVolume, false, Core::EType::Sound);
    if (!_currentContent) {
        // With no content there is no callback to clear the flag, so it is cleared here; left set,
        // it would keep ButtonsInert true.
        _onAnimPlay = false;
        return;
    }
    _currentContent->AnimateShowChildren(Core::Callback<void()>(this, [this] { _onAnimPlay = false; }));
}

void LevelFailOverlay::AnimateHideChildren() {
    _onAnimPlay = true;
    if (!_currentContent) {
        _onAnimPlay = false;
        // The hide has to be reported even with nothing to animate, since no content callback will
        // do it.
        OnAnimateHideDone();
        return;
    }
    _currentContent->AnimateHideChildren(Core::Callback<void()>(this, [this] {
        _onAnimPlay = false;
        OnAnimateHideDone();
    }));
}

void LevelFailOverlay::AttachListeners() {
    if (!_currentContent) return;
    if (auto lose = _currentContent->LoseBtn()) lose->AddClickListener(this, &LevelFailOverlay::OnLoseBtnClick);
    if (auto play = _currentContent->PlayBtn()) play->AddClickListener(this, &LevelFailOverlay::OnPlayBtnClick);
}

void LevelFailOverlay::DetachListeners() {
    if (!_currentContent) return;
    if (auto lose = _currentContent->LoseBtn()) lose->RemoveClickListener(this, &LevelFailOverlay::OnLoseBtnClick);
    if (auto play = _currentContent->PlayBtn()) play->RemoveClickListener(this, &LevelFailOverlay::OnPlayBtnClick);
}

// Both click handlers ask this first, so taps are ignored during animations, after the answer and
// while a replay plays back.
bool LevelFailOverlay::ButtonsInert() const { return _onAnimPlay || _decisionMade || ReplayPlaysBack(); }

void LevelFailOverlay::Lower() {
    if (auto hub = GameUIController::Instance()) hub->ToLowerLayer(NodeRef(), true);
}

void LevelFailOverlay::Raise() {
    if (auto hub = GameUIController::Instance()) hub->ToUpperLayer(NodeRef(), true);
}

void LevelFailOverlay::OnPlayBtnClick(Core::Ref<BaseButton> /*button*/) {
    if (ButtonsInert() || !_market) return;
    const auto& price = _market->GetPrice();
    auto player = Player::Instance();
    auto prices = player ? player->Price() : Ref<PriceController>();
    // A missing player or price controller takes the same way as too little currency: on to the
    // bank window.
    if (prices && prices->CheckCanPayPrice(price)) {
        prices->PayInstantPrice(price);
        // Spending is logged as a negative change: a price of 10 hard is sent as -10.
        GameAnalyticsController::LogEvent(DropChangedMetaData(kContinuePlace, kContinueType, EBroadcastChannel::Default,
                                                              0, -price.GetHard(), {}, {}, {}, 0, {}));
        // Set before the handler runs. If the handler calls Load for another decision, the flag
        // cleared there stays cleared instead of being set again afterwards.
        _decisionMade = true;
        if (_decisionMadeHandler) _decisionMadeHandler(true);
        return;
    }
    // Buying in the bank does not continue by itself: the player taps continue again.
    Lower();
    _bankWindow = GameWindowManager::OpenBankWindow(
        false, std::string(LevelWindowPlaces::FailLevel), LevelWindowPlaces::BankPlaceTag(LevelWindowPlaces::FailLevel),
        Core::Callback<void(Core::Ref<BaseWindow>)>(this, &LevelFailOverlay::OnCloseInternetAlertWindow), false);
    if (_bankWindow) _bankWindow->OnClosed.Add(this, &LevelFailOverlay::BankWindowOnClosed);
}

void LevelFailOverlay::OnCloseInternetAlertWindow(Core::Ref<BaseWindow> /*window*/) { Raise(); }

void LevelFailOverlay::BankWindowOnClosed(Core::Ref<BaseWindow> window) {
    // The subscription lasts for one closing; the next visit to the bank adds its own.
    if (window) window->OnClosed.Remove(this, &LevelFailOverlay::BankWindowOnClosed);
    _bankWindow = {};
    Raise();
}

void LevelFailOverlay::OnLoseBtnClick(Core::Ref<BaseButton> /*button*/) {
    if (ButtonsInert()) return;
    Lower();
    _quitWindow = GameWindowManager::OpenLevelQuitWindow(
        Core::Callback<void(bool)>(this, &LevelFailOverlay::OnQuitDecision), false);
    // If no window opened, no quit decision will come to undo the Lower above, so it is undone
    // here.
    if (!_quitWindow) Raise();
}

// The stored window is taken out before Close, so the member no longer refers to a window being
// closed. Raise runs for either answer; refusing to quit leaves the decision open and the buttons
// usable again.
void LevelFailOverlay::OnQuitDecision(bool quit) {
    auto window = std::exchange(_quitWindow, {});
    if (auto manager = GameWindowManager::Instance(); manager && window) manager->Close(window);
    Raise();
    if (!quit || _decisionMade) return;
    _decisionMade = true;
    if (_decisionMadeHandler) _decisionMadeHandler(false);
}

void LevelFailOverlay::OnHiderHide(Core::Ref<Overlay> /*overlay*/) {
    OnHideDone.Remove(this, &LevelFailOverlay::OnHiderHide);
}

void LevelFailOverlay::PerformDispose() {
    // The bank window may still be open at this point, and its closing must not call back into a
    // disposed overlay.
    if (_bankWindow) _bankWindow->OnClosed.Remove(this, &LevelFailOverlay::BankWindowOnClosed);
    if (_portraitContent) _portraitContent->PerformDispose();
}

}  // namespace Quorlin::Game
