/*
 * Shows one advert offer at a time for a boost and grants its drop once the advert has been
 * watched. LoadContent is the step that moves on: each call advances _market by one along the
 * chain and redraws the window. A click locks the window until the advert's outcome arrives, and
 * the outcome then keeps the offer, shows the next one or closes. Clearing the window forgets the
 * position in the chain.
 */
#include "level/windows/BoostBuyForAdsWindow.h"

#include "framework/Debug.h"
#include "level/windows/LevelWindowPlaces.h"
#include "library/records/level/BoostLibItem.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "net/assets/GameAssetsController.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BoostBuyForAdsWindow);

namespace {

constexpr std::string_view kCountPlaceholder = "{count}";

std::string WithCount(std::string text, int count) {
    // The search resumes where the number was put in, so text with several placeholders gets them
    // all filled: with 3, "{count} + {count}" becomes "3 + 3". Text without a placeholder comes
    // back unchanged.
    for (auto at = text.find(kCountPlaceholder); at != std::string::npos; at = text.find(kCountPlaceholder, at))
        text.replace(at, kCountPlaceholder.size(), std::to_string(count));
    return text;
}

}  // namespace

void BoostBuyForAdsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _watchAdsButton, _subtitle, _description, _boostCountLabel, _boostCount, _boostParent,
           _boostItemTemplate);
}

void BoostBuyForAdsWindow::Load(Core::Shared<BoostLibItem> boost, Core::Callback<void()> callback,
                                const std::string& placeTag, bool fromRestartWindow) {
    _boost = std::move(boost);
    _callback = std::move(callback);
    _placeTag = placeTag;
    _metaPlaceTag = LevelWindowPlaces::BankPlaceTag(placeTag);
    _fromRestartWindow = fromRestartWindow;
    LoadContent();
}

// Asks about the offer after the one shown, so the answer changes with each LoadContent.
bool BoostBuyForAdsWindow::HasFurtherOffer() const { return _market && _market->Next(); }

// Gives 0 without an offer or a boost, which leaves the window without boost icons.
int BoostBuyForAdsWindow::BoostCountInOffer() const {
    return _market && _boost ? _market->Drop().GetBoostDropCount(_boost->id) : 0;
}

// Not a plain refresh: calling it twice skips an offer. With a pack followed by offers A and B,
// the first call finds the pack and steps to A, the second steps from A to B, and a third finds
// nothing after B.
void BoostBuyForAdsWindow::LoadContent() {
    if (!_market) {
        auto markets = MarketLibrary::Instance();
        _market = markets && _boost ? markets->GetItemWithBoostDrop(_boost->id) : Core::Shared<MarketLibItem>();
    }
    // The offers follow the pack: one step along the chain.
    _market = _market ? _market->Next() : Core::Shared<MarketLibItem>();
    if (!_market) {
        // A pack without an advert offer after it has nothing to show: the opener keeps it shut.
        Core::Debug::LogWarning("BoostBuyForAdsWindow: the boost's pack has no advert offer after it");
        return;
    }
    const int count = BoostCountInOffer();
    const auto& texts = Locale().boostBuyForAds;
    // The last offer has texts of its own and shows the count badge; earlier offers carry the
    // boost's title and hide the badge.
    const bool further = HasFurtherOffer();
    SetTitle(further ? (_boost ? _boost->title : std::string()) : texts.multipleTitle);
    if (_subtitle) _subtitle->SetText(WithCount(further ? texts.subtitle : texts.multipleSubtitle, count));
    if (_description) _description->SetText(WithCount(further ? texts.description : texts.multipleDescription, count));
    if (_boostCount) _boostCount->SetActive(!further);
    if (_boostCountLabel) _boostCountLabel->SetText("x" + std::to_string(count));
    if (_watchAdsButton) _watchAdsButton->SetText(texts.watchAdsButton);

    // The icons of the previous offer go first; otherwise going from an offer of 1 to one of 2
    // would show 3.
    for (auto& item : _boostItems)
        if (item) item->GetNode().Destroy();
    _boostItems.clear();
    if (!_boostItemTemplate || !_boostParent) return;
    auto assets = GameAssetsController::Instance();
    auto sprite = assets && _boost ? assets->GetUiBoostSprite(_boost->id, true) : Core::Shared<Stage::Sprite>();
    for (int i = 0; i < count; ++i) {
        auto node = _boostItemTemplate->GetNode().Clone(_boostParent);
        // Switched on explicitly, so the template itself can stay inactive.
        node->SetActive(true);
        auto image = node->GetComponent<Stage::Image>();
        if (image && sprite) image->SetSprite(sprite->Name());
        _boostItems.push_back(image);
    }
}

void BoostBuyForAdsWindow::ReloadContent() {
    AllowInteraction();
    AttachListeners();
    Window::ReloadContent();
}

void BoostBuyForAdsWindow::AttachListeners() {
    // Detaching first keeps a repeated attach from registering the click twice.
    DetachListeners();
    Window::AttachListeners();
    if (_watchAdsButton) _watchAdsButton->AddClickListener(this, &BoostBuyForAdsWindow::OnAdsWatchClick);
}

void BoostBuyForAdsWindow::DetachListeners() {
    Window::DetachListeners();
    if (_watchAdsButton) _watchAdsButton->RemoveClickListener(this, &BoostBuyForAdsWindow::OnAdsWatchClick);
}

void BoostBuyForAdsWindow::OnAdsWatchClick(Core::Ref<BaseButton> /*button*/) {
    if (!_market) return;
    // Locked and detached before the advert is requested, so a second click can't request another
    // one. OnCompletedShowAd undoes both for every outcome.
    LockInteraction();
    DetachListeners();
    RewardedAdButton::TryShowRewardedAd(
        EAdsPlace::TwoBoostOffers, _market->Drop(),
        RewardedAdButton::OutcomeCallback(this, &BoostBuyForAdsWindow::OnCompletedShowAd));
}

void BoostBuyForAdsWindow::OnCompletedShowAd(RewardedAdButton::Outcome outcome) {
    AllowInteraction();
    AttachListeners();
    switch (outcome) {
        case RewardedAdButton::Outcome::Offline:
        case RewardedAdButton::Outcome::Refused:
            // The internet alert or the no-ads window is over it; the offer stays.
            return;
        // An advert that was not watched to its reward grants nothing and ends the offers.
        case RewardedAdButton::Outcome::NotWatched:
        case RewardedAdButton::Outcome::Failed:
            Close();
            return;
        case RewardedAdButton::Outcome::Watched:
            // The drop must be granted before LoadContent, which moves _market to the next offer:
            // the other way round, the player would get the drop of an offer not yet watched.
            if (_market) _market->Drop().ApplyDrops(false);
            if (HasFurtherOffer())
                LoadContent();
            else
                Close();
            return;
    }
}

// Runs whenever the window has hidden, whether or not an advert was watched.
void BoostBuyForAdsWindow::OnCompleteHiding_Content() {
    if (_callback) _callback();
}

void BoostBuyForAdsWindow::ClearOnDestroy(bool restart) {
    DetachListeners();
    // The next opening starts the chain again from its beginning.
    _market = {};
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
