/*
 * Carries a rewarded advert from the tap to its result for the windows derived from it. A tap
 * checks the connection first and the advert second; either refusal hides the offer and hands the
 * opened window a callback that shows it again. The result either restores the offer or goes to
 * the derived window's hook.
 */
#include "level/windows/LivesAdvertWindow.h"

#include <utility>

#include "framework/online/InternetChecker.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

void LivesAdvertWindow::SetAdvertPlace(EAdsPlace place) { _advPlace = place; }

// The drops are looked up by the current place, so SetAdvertPlace must come first; a place without
// drops gives an empty set.
void LivesAdvertWindow::TakeAdvertDrops() { _advDrop = GameAdsController::GetDrops(_advPlace).value_or(Drops{}); }

void LivesAdvertWindow::LogAdsEvent(EAdType adType, EAdStatus status) {
    GameAnalyticsController::LogAdsEvent(&_advDrop, _advPlace, adType, status);
}

void LivesAdvertWindow::RunOnClosed(Core::Callback<void()> onComplete) {
    _onComplete = std::move(onComplete);
    OnClosed.Remove(this, &LivesAdvertWindow::OnClosedWindow);
    OnClosed.Add(this, &LivesAdvertWindow::OnClosedWindow);
}

void LivesAdvertWindow::OnClosedWindow(Core::Ref<BaseWindow>) {
    OnClosed.Remove(this, &LivesAdvertWindow::OnClosedWindow);
    // AfterClosed runs even when no callback was stored.
    if (auto onComplete = std::exchange(_onComplete, {})) onComplete();
    AfterClosed();
}

void LivesAdvertWindow::OnWatchAdvClick(Core::Ref<BaseButton>) {
    auto back = Core::Callback<void()>(this, [this] { ShowOfferElements(); });
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        HideOfferElements();
        GameWindowManager::OpenInternetAlertWindow(std::move(back), false);
        return;
    }
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    if (!ads || !ads->CanShowAdsNow(_advPlace, true)) {
        HideOfferElements();
        GameWindowManager::OpenNoAdsWindow(_advPlace, {}, false, std::move(back));
        return;
    }
    // Locking, detaching and hiding come before ShowAd, so that a result delivered during that
    // call would restore the window last and not be undone here.
    LockInteraction();
    DetachListeners();
    HideOfferElements();
    ads->ShowAd(_advPlace, &_advDrop,
                GameAdsController::ShowAdCallback(this, [this](ShowAdResult result) { OnAdvResult(result.Status); }));
}

void LivesAdvertWindow::OnAdvResult(EAdStatus status) {
    if (status == EAdStatus::Failed || status == EAdStatus::Skipped) {
        ShowOfferElements();
        AllowInteraction();
        AttachListeners();
        return;
    }
    if (status == EAdStatus::Watched) OnAdvertWatched();
}

}  // namespace Quorlin::Game
