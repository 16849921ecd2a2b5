#include "level/windows/LivesBuyForAdsWindow.h"

#include "framework/Juggler.h"
#include "framework/online/InternetChecker.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/records/EAdsPlace.h"
#include "library/records/MarketLibItem.h"
#include "library/records/MarketLibrary.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/TextPriceButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LivesBuyForAdsWindow);

using D = Core::DebugTweenShortcutExtensions;

namespace {

constexpr int kLivesMarketId = 5;

Core::Ref<GameAdsController> Ads() {
    auto player = Player::Instance();
    return player ? player->Ads() : Core::Ref<GameAdsController>();
}

}  // namespace

void LivesBuyForAdsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _watchAdvButton);
    FIELDS(fields, _description, _advLivesCount, _particles, _imageElements);
}

void LivesBuyForAdsWindow::Load(Core::Callback<void()> onComplete) {
    _onComplete = std::move(onComplete);
    OnClosed.Remove(this, &LivesBuyForAdsWindow::OnClosedWindow);
    OnClosed.Add(this, &LivesBuyForAdsWindow::OnClosedWindow);
    const auto& texts = Locale().lives;
    SetTitle(texts.moreLivesTitle);
    if (_description) _description->SetText(texts.moreLivesDescription);
    _watchAdvButton->SetText(texts.advInfo);
    if (_advLivesCount) _advLivesCount->SetText(texts.advCount);
    auto market = MarketLibrary::Instance();
    _marketLib = market ? market->GetItem(kLivesMarketId) : Core::Shared<MarketLibItem>();
    _advDrop = GameAdsController::GetDrops(EAdsPlace::FailLives).value_or(Drops{});
    LogAdsEvent(EAdType::Rewarded, EAdStatus::Available);
}

void LivesBuyForAdsWindow::LogAdsEvent(EAdType adType, EAdStatus status) {
    GameAnalyticsController::LogAdsEvent(&_advDrop, EAdsPlace::FailLives, adType, status);
}

void LivesBuyForAdsWindow::OnWatchAdvClick(Core::Ref<BaseButton>) {
    auto ads = Ads();
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        HideElements();
        GameWindowManager::OpenInternetAlertWindow(Core::Callback<void()>(this, &LivesBuyForAdsWindow::ShowElements),
                                                   false);
        return;
    }
    if (!ads || !ads->CanShowAdsNow(EAdsPlace::FailLives, true)) {
        HideElements();
        GameWindowManager::OpenNoAdsWindow(EAdsPlace::FailLives, {}, false,
                                           Core::Callback<void()>(this, &LivesBuyForAdsWindow::ShowElements));
        return;
    }
    LockInteraction();
    DetachListeners();
    HideElements();
    ads->ShowAd(EAdsPlace::FailLives, &_advDrop,
                GameAdsController::ShowAdCallback(this, [this](ShowAdResult result) { OnAdvResult(result.Status); }));
}

void LivesBuyForAdsWindow::OnAdvResult(EAdStatus status) {
    // What a watched advert grants here is not settled; only the refusals restore the window.
    if (status != EAdStatus::Failed && status != EAdStatus::Skipped) return;
    ShowElements();
    AllowInteraction();
    AttachListeners();
}

void LivesBuyForAdsWindow::StopFades() { _fade.Kill(); }

void LivesBuyForAdsWindow::HideElements() {
    if (_particles) _particles->SetActive(false);
    StopFades();
    if (_imageElements)
        _fade = D::DOFadeDbg(_imageElements, "LivesBuyForAdsWindow::HideElements", 0.0f, HIDE_ELEMENTS_DURATION);
}

void LivesBuyForAdsWindow::ShowElements() {
    if (_particles)
        Core::Juggler::Invoke(*this, PARTICLES_ON_DELAY, Core::Callback<void()>(this, [this] {
            if (_particles) _particles->SetActive(true);
        }));
    StopFades();
    if (_imageElements)
        _fade = D::DOFadeDbg(_imageElements, "LivesBuyForAdsWindow::ShowElements", 1.0f, SHOW_ELEMENTS_DURATION)
                    .SetDelay(SHOW_ELEMENTS_DELAY);
}

void LivesBuyForAdsWindow::AnimateShow(Core::Callback<void()> onDone) { Window::AnimateShow(std::move(onDone)); }

void LivesBuyForAdsWindow::OnCloseTriggered() { Window::OnCloseTriggered(); }

void LivesBuyForAdsWindow::AnimateHide(Core::Callback<void()> onDone) { Window::AnimateHide(std::move(onDone)); }

void LivesBuyForAdsWindow::OnClosedWindow(Core::Ref<BaseWindow>) {
    OnClosed.Remove(this, &LivesBuyForAdsWindow::OnClosedWindow);
    if (auto onComplete = std::exchange(_onComplete, {})) onComplete();
}

void LivesBuyForAdsWindow::AttachListeners() {
    _watchAdvButton->RemoveClickListener(this, &LivesBuyForAdsWindow::OnWatchAdvClick);
    _watchAdvButton->AddClickListener(this, &LivesBuyForAdsWindow::OnWatchAdvClick);
    Window::DetachListeners();
    Window::AttachListeners();
}

void LivesBuyForAdsWindow::DetachListeners() {
    if (_watchAdvButton) _watchAdvButton->RemoveClickListener(this, &LivesBuyForAdsWindow::OnWatchAdvClick);
    Window::DetachListeners();
}

void LivesBuyForAdsWindow::ClearOnDestroy(bool restart) {
    DetachListeners();
    StopFades();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
