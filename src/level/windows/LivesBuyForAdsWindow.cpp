/*
 * Fills and animates a window whose one offer is an advert for lives. The base class handles the
 * tap and calls back to hide the artwork while something covers the window and to show it again
 * afterwards. Both fades share one tween handle, so a new fade first stops the one before it.
 */
#include "level/windows/LivesBuyForAdsWindow.h"

#include "framework/Juggler.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "player/Player.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/TextPriceButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LivesBuyForAdsWindow);

using D = Core::DebugTweenShortcutExtensions;

namespace {

constexpr int kLivesMarketId = 5;

}  // namespace

void LivesBuyForAdsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    // Load and AttachListeners use the advert button unchecked, so it is bound as required; the
    // optional fields are tested before use.
    REQUIRED(fields, _watchAdvButton);
    FIELDS(fields, _description, _advLivesCount, _particles, _imageElements);
}

void LivesBuyForAdsWindow::Load(Core::Callback<void()> onComplete) {
    // The place comes before TakeAdvertDrops, which looks the drops up by it, and the drops come
    // before the log call, which sends them.
    SetAdvertPlace(EAdsPlace::FailLives);
    RunOnClosed(std::move(onComplete));
    const auto& texts = Locale().lives;
    SetTitle(texts.moreLivesTitle);
    if (_description) _description->SetText(texts.moreLivesDescription);
    _watchAdvButton->SetText(texts.advInfo);
    if (_advLivesCount) _advLivesCount->SetText(texts.advCount);
    auto market = MarketLibrary::Instance();
    _marketLib = market ? market->GetItem(kLivesMarketId) : Core::Shared<MarketLibItem>();
    TakeAdvertDrops();
    LogAdsEvent(EAdType::Rewarded, EAdStatus::Available);
}

void LivesBuyForAdsWindow::StopFades() { _fade.Kill(); }

void LivesBuyForAdsWindow::HideOfferElements() {
    // The particles vanish at once, while the images take the length of the fade.
    if (_particles) _particles->SetActive(false);
    StopFades();
    if (_imageElements)
        _fade = D::DOFadeDbg(_imageElements, "LivesBuyForAdsWindow::HideElements", 0.0f, HIDE_ELEMENTS_DURATION);
}

void LivesBuyForAdsWindow::ShowOfferElements() {
    if (_particles)
        Core::Juggler::Invoke(*this, PARTICLES_ON_DELAY, Core::Callback<void()>(this, [this] {
            // This runs after a delay, so the reference is tested again.
            if (_particles) _particles->SetActive(true);
        }));
    StopFades();
    if (_imageElements)
        _fade = D::DOFadeDbg(_imageElements, "LivesBuyForAdsWindow::ShowElements", 1.0f, SHOW_ELEMENTS_DURATION)
                    .SetDelay(SHOW_ELEMENTS_DELAY);
}

void LivesBuyForAdsWindow::AttachListeners() {
    // Each listener is taken off before it is added, so a repeated call leaves it attached once.
    _watchAdvButton->RemoveClickListener(this, &LivesBuyForAdsWindow::OnWatchAdvClick);
    _watchAdvButton->AddClickListener(this, &LivesBuyForAdsWindow::OnWatchAdvClick);
    Window::DetachListeners();
    Window::AttachListeners();
}

void LivesBuyForAdsWindow::DetachListeners() {
    // The check lets teardown pass through here even when the button was never bound.
    if (_watchAdvButton) _watchAdvButton->RemoveClickListener(this, &LivesBuyForAdsWindow::OnWatchAdvClick);
    Window::DetachListeners();
}

void LivesBuyForAdsWindow::ClearOnDestroy(bool restart) {
    DetachListeners();
    // The fade is stopped before the base class clears the window, so it does not go on changing
    // the images.
    StopFades();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
