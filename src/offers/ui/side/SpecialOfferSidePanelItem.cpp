/*
 * Keeps one special offer's side-panel icon in step with its controller: the picture, the
 * countdown and whether the item is visible. Init finds the offer and starts hidden; activation
 * registers the item with the Juggler, and Update counts down frames between refreshes. Refresh is
 * the hub: it asks for the picture if needed, decides visibility, writes the timer and ends in the
 * PerformUpdate hook. The picture arrives through a preload callback, while _iconIsReady and
 * _iconIsLoading keep a second load from starting. Offer events drop those flags through
 * ReloadIcon to fetch the picture again.
 */
#include "offers/ui/side/SpecialOfferSidePanelItem.h"

#include "framework/game/TimeUtil.h"
#include "library/records/shop/BankLibItem.h"
#include "net/assets/factories/IAssetFactory.h"
#include "net/server/PingController.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

void SpecialOfferSidePanelItem::Bind(Core::Fields& fields) {
    ButtonSidePanelItem::Bind(fields);
    FIELDS(fields, _icon, _timerCanvasGroup, _timerText);
}

std::int32_t SpecialOfferSidePanelItem::Now() {
    auto ping = PingController::Instance();
    return ping ? ping->ApproximateServerTimeSec() : BaseSpecialOfferController::Now;
}

void SpecialOfferSidePanelItem::Init() {
    ButtonSidePanelItem::Init();
    auto player = Player::Instance();
    _specialOffersController = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    // With no player or no offer of this kind _offer stays null, and activation, refresh and
    // loading then return early.
    _offer = _specialOffersController ? _specialOffersController->GetOffer(_offerType).Lock()
                                      : Core::Shared<BaseSpecialOfferController>();
    if (_iconCanvasGroup) _iconCanvasGroup->SetAlpha(0);
    if (_timerCanvasGroup) _timerCanvasGroup->SetAlpha(0);
    _iconIsReady = false;
    _iconIsLoading = false;
    SetIsVisibleAtPanel(false);
    if (_offer) {
        // Removed before it is added, so a second Init on the same offer leaves one subscription,
        // not two.
        _offer->NewOfferActivatedEvent.Remove(this, &SpecialOfferSidePanelItem::OnNewOfferActivated);
        _offer->NewOfferActivatedEvent.Add(this, &SpecialOfferSidePanelItem::OnNewOfferActivated);
    }
}

void SpecialOfferSidePanelItem::ActivateAndUpdateVisibilityAtPanel() {
    if (!_offer) return;
    TryLoadIcon();
    // -1 differs from any remaining time of zero or more, so the refresh below rewrites the timer
    // even if the same second was shown before.
    _lastShownTime = -1;
    _frameSkipCount = 0;
    Refresh();
    // Repeated activation must not register the handler twice, since Deactivate and Dispose each
    // remove it once.
    if (!_registered) {
        Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
        _registered = true;
    }
    // This subscription outlasts Deactivate and ends in Dispose, so an item taken off the updates
    // still reloads its picture when its offer comes back.
    if (_icon && !_listensToReactivation && _specialOffersController) {
        _specialOffersController->OfferReactivatedEvent.Add(this, &SpecialOfferSidePanelItem::OnOfferReactivated);
        _listensToReactivation = true;
    }
}

void SpecialOfferSidePanelItem::Deactivate() {
    if (!_offer || !_registered) return;
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    _registered = false;
}

void SpecialOfferSidePanelItem::Dispose() {
    if (Player::Instance() && _specialOffersController) {
        _specialOffersController->OfferReactivatedEvent.Remove(this, &SpecialOfferSidePanelItem::OnOfferReactivated);
        if (_offer) _offer->NewOfferActivatedEvent.Remove(this, &SpecialOfferSidePanelItem::OnNewOfferActivated);
    }
    _listensToReactivation = false;
    _offer.Reset();
    _iconIsLoading = false;
    _isDisposed = true;
    if (_registered) Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    _registered = false;
    _specialOffersController = {};
}

void SpecialOfferSidePanelItem::Update() {
    // A skip of 60 lets 60 calls pass (59 down to 0) and refreshes on the 61st, when the count
    // reaches -1.
    if (--_frameSkipCount >= 0) return;
    Refresh();
}

void SpecialOfferSidePanelItem::Refresh() {
    if (!_offer) return;
    const std::int32_t now = Now();
    TryLoadIcon();
    SetIsVisibleAtPanel(_offer && !_offer->IsDisposed() && _offer->IsReadyToShow(now) && _iconIsReady);
    // The visibility event may have disposed of the offer (a restart from a window it opened).
    if (!_offer) return;
    if (IsVisibleAtPanel()) {
        const int left = _offer->GetLeftTime(now);
        if (left != _lastShownTime) {
            _lastShownTime = left;
            if (_timerText) _timerText->SetText(Utils::TimeUtil::SecondsToTimeString(left));
            if (_timerCanvasGroup) _timerCanvasGroup->SetAlpha(1);
        }
        // With 3600 seconds left the skip is still 60; at 3599 it drops to 6, so the timer
        // refreshes on every seventh Update.
        _frameSkipCount = left < LastHourSeconds ? LastHourFrameSkip : VisibleFrameSkip;
    } else {
        _frameSkipCount = HiddenFrameSkip;
    }
    // Runs whether or not the item is visible, and after the timer is written, so an override
    // finds LastShownTime up to date for a visible item.
    PerformUpdate();
}

// ---- The picture ----

void SpecialOfferSidePanelItem::TryLoadIcon() {
    // A picture in place stays until the offer announces another.
    if (_iconIsReady || _iconIsLoading || !_offer || _offer->IsDisposed() ||
        !_offer->IsReadyToShow(BaseSpecialOfferController::Now))
        return;
    const auto& item = _offer->CurrentMainBankItem();
    if (!item || !item->Bundle()) return;
    // An item without an image never loads a picture and never shows.
    if (_icon) StartIconLoad();
}

void SpecialOfferSidePanelItem::StartIconLoad() {
    _iconIsReady = false;
    if (_isDisposed) return;
    // Set before the preload is requested: a callback run at once would clear it, and setting it
    // afterwards would then block later loads.
    _iconIsLoading = true;
    auto bundle = _offer->CurrentMainBankItem()->Bundle();
    auto factory = _offer->Factory();
    if (!factory) {
        _iconIsLoading = false;
        return;
    }
    // The bundle travels with the callback so that OnIconPreloaded can tell whether the offer has
    // moved on to another one meanwhile.
    factory->PreloadAllAtlases(IAssetFactory::Handler(this, [this, bundle] { OnIconPreloaded(bundle); }));
}

// When the sprite is missing, _iconIsLoading stays true, which keeps each refresh from asking
// again until ReloadIcon clears it.
void SpecialOfferSidePanelItem::OnIconPreloaded(Core::Shared<BundleLibItem> bundle) {
    const auto item = _offer ? _offer->CurrentMainBankItem() : Core::Shared<BankLibItem>();
    if (_isDisposed || !item || item->Bundle() != bundle || !_offer->Factory()) {
        _iconIsLoading = false;
        return;
    }
    // Without its picture the item waits, hidden, for the next reload.
    if (!SetIconSprite(GetIcon())) return;
    _iconIsReady = true;
    _iconIsLoading = false;
}

bool SpecialOfferSidePanelItem::SetIconSprite(const Core::Shared<Stage::Sprite>& sprite) {
    if (!sprite) return false;
    if (_icon) _icon->SetSprite(sprite->Name());
    if (_iconCanvasGroup) _iconCanvasGroup->SetAlpha(1);
    return true;
}

Core::Shared<Stage::Sprite> SpecialOfferSidePanelItem::GetIcon() {
    auto factory = _offer ? _offer->Factory() : Core::Shared<IAssetFactory>();
    return factory ? factory->GetSprite("icon.png", true) : Core::Shared<Stage::Sprite>();
}

void SpecialOfferSidePanelItem::ReloadIcon() {
    // Both flags must fall before TryLoadIcon, which returns early while either is set.
    _iconIsLoading = false;
    _iconIsReady = false;
    SetIsVisibleAtPanel(false);
    TryLoadIcon();
}

void SpecialOfferSidePanelItem::OnNewOfferActivated() { ReloadIcon(); }

void SpecialOfferSidePanelItem::OnOfferReactivated(Core::Ref<BaseSpecialOfferController> offer) {
    if (!offer || offer.Get() != _offer.Get()) return;
    const auto& item = offer->CurrentMainBankItem();
    if (!item || !item->Bundle() || !offer->IsReadyToShow(BaseSpecialOfferController::Now)) return;
    ReloadIcon();
}

}  // namespace Quorlin::Game
