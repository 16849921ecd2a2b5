/*
 * Sells the market pack of one boost for hard currency. Load finds the pack and fills the window;
 * a click on the buy button checks the price, pays, grants the boosts, logs the purchase and
 * closes the window after the crystals have flown. Without enough currency the click leads to the
 * bank instead. A close without a purchase may open the advert offers for the same boost. The
 * _bought flag links the purchase to the close and is reset when the window is cleared.
 */
#include "level/windows/BoostBuyWindow.h"

#include <algorithm>

#include "framework/Juggler.h"
#include "level/windows/LevelWindowPlaces.h"
#include "level/windows/WindowFit.h"
#include "library/records/level/BoostLibItem.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/analytics/records/LevelData.h"
#include "net/assets/GameAssetsController.h"
#include "player/Player.h"
#include "player/controllers/BoostsController.h"
#include "player/controllers/LiveController.h"
#include "player/controllers/PriceController.h"
#include "shell/flights/FlyAnimationHelper.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/LivesPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/panels/UiTransition.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BoostBuyWindow);

namespace {

constexpr int kAnalyticsChannel = 22;
constexpr const char* kBoostUsePlace = "boost_use";
constexpr const char* kBoostBuyType = "boost_buy";

// Gives an empty reference when there is no player; the buy click then treats the price as one
// that can't be paid.
Ref<PriceController> Prices() {
    auto player = Player::Instance();
    return player ? player->Price() : Ref<PriceController>();
}

}  // namespace

void BoostBuyWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _background, _buyButton, _description, _buttonLabel, _boostCount, _boostImage, _hardCurrencyPanel,
           _softCurrencyPanel, _livesPanel, _hardCurrencyPanelCrystalIcon, _buyButtonCrystalIcon, _flyAnimationHelper,
           _countersBottom);
}

// Each source may be missing: without a boost or a pack the window still opens, with empty texts,
// "x0" and a price of 0, and the buy click does nothing.
void BoostBuyWindow::Load(Core::Shared<BoostLibItem> boost, Core::Ref<BaseWindow> startLevelWindow,
                          Core::Callback<void()> callback, const std::string& placeTag, bool fromRestartWindow) {
    _boost = std::move(boost);
    _startLevelWindow = std::move(startLevelWindow);
    _callback = std::move(callback);
    _placeTag = placeTag;
    _metaPlaceTag = LevelWindowPlaces::BankPlaceTag(placeTag);
    _fromRestartWindow = fromRestartWindow;
    auto player = Player::Instance();
    _boostController = player ? player->Boosts() : Ref<BoostsController>();
    auto markets = MarketLibrary::Instance();
    // The pack itself is sold here; the advert window starts from the same lookup but shows the
    // offers that come after it.
    _market = markets && _boost ? markets->GetItemWithBoostDrop(_boost->id) : Core::Shared<MarketLibItem>();

    SetTitle(_boost ? _boost->title : std::string());
    if (_description) _description->SetText(_boost ? _boost->description : std::string());
    const int count = _market && _boost ? _market->Drop().GetBoostDropCount(_boost->id) : 0;
    if (_boostCount) _boostCount->SetText("x" + std::to_string(count));
    const int hardPrice = _market ? _market->GetPrice().GetHard() : 0;
    const std::string label = Locale().boostBuy.buyBtn + std::to_string(hardPrice);
    // The price goes to the separate label where the layout has one, otherwise onto the button
    // itself.
    if (_buttonLabel)
        _buttonLabel->SetText(label);
    else if (_buyButton)
        _buyButton->SetText(label);
    if (_boostImage && _boost)
        if (auto assets = GameAssetsController::Instance())
            if (auto sprite = assets->GetUiBoostSprite(_boost->id, true)) _boostImage->SetSprite(sprite->Name());
    // The window may still wait inactive: the delayed call belongs to it, not to its node.
    Core::Juggler::Invoke(BackgroundScaleDelay, Core::Callback<void()>(this, &BoostBuyWindow::UpdateBackgroundScale));
}

void BoostBuyWindow::UpdateBackgroundScale() {
    // On a shallow canvas the frame drops below the counters rather than rise under them.
    if (_background)
        WindowFit::FitBelow(GetNode(), *_background, {CanvasMarginX, CanvasMarginY}, _countersBottom,
                            CanvasBottomMargin);
}

void BoostBuyWindow::ReloadContent() {
    // The last close let go of the listeners.
    AllowInteraction();
    AttachListeners();
    Window::ReloadContent();
}

void BoostBuyWindow::AttachListeners() {
    // Listeners may still be attached when the window is reloaded; detaching first keeps one click
    // from being handled twice, which here could mean paying twice.
    DetachListeners();
    Window::AttachListeners();
    if (_buyButton) _buyButton->AddClickListener(this, &BoostBuyWindow::OnBuyBtnClick);
    if (_hardCurrencyPanel) _hardCurrencyPanel->AddClickListener(this, &BoostBuyWindow::OnCurrencyPanelClick);
    if (_livesPanel) _livesPanel->AddClickListener(this, &BoostBuyWindow::OnLivesPanelClick);
}

// Must mirror AttachListeners: a listener added there and not removed here would outlast the
// close.
void BoostBuyWindow::DetachListeners() {
    Window::DetachListeners();
    if (_buyButton) _buyButton->RemoveClickListener(this, &BoostBuyWindow::OnBuyBtnClick);
    if (_hardCurrencyPanel) _hardCurrencyPanel->RemoveClickListener(this, &BoostBuyWindow::OnCurrencyPanelClick);
    if (_livesPanel) _livesPanel->RemoveClickListener(this, &BoostBuyWindow::OnLivesPanelClick);
}

void BoostBuyWindow::OnCurrencyPanelClick(Core::Ref<BaseButton> /*button*/) {
    // The bank opens over the same place tags as this window, so it is told where the player came
    // from.
    GameWindowManager::OpenBankWindow(false, _placeTag, _metaPlaceTag, {}, _fromRestartWindow);
}

void BoostBuyWindow::OnLivesPanelClick(Core::Ref<BaseButton> /*button*/) {
    auto player = Player::Instance();
    auto lives = player ? player->Lives() : Ref<LiveController>();
    // With infinite or full lives there is nothing to buy, so the click is ignored.
    if (!lives || lives->IsInfinite() || lives->IsFull()) return;
    GameWindowManager::OpenLivesBuyWindow({}, false);
}

// Releases the button lock taken in OnBuyBtnClick, so that the window can be shown and used again.
// The lock lasts through the whole hiding, and the caller is told after it is released.
void BoostBuyWindow::OnCompleteHiding_Content() {
    if (_buyButton) _buyButton->Unlock();
    if (_callback) _callback();
}

void BoostBuyWindow::AnimateShow(Core::Callback<void()> onDone) {
    // Only the window's own animation reports to onDone; the counter panels start along with it
    // and are not waited for.
    Window::AnimateShow(std::move(onDone));
    for (BasePanel* panel :
         {static_cast<BasePanel*>(_hardCurrencyPanel.Get()), static_cast<BasePanel*>(_softCurrencyPanel.Get()),
          static_cast<BasePanel*>(_livesPanel.Get())})
        if (panel) panel->Show();
}

void BoostBuyWindow::AnimateHide(Core::Callback<void()> onDone) {
    Window::AnimateHide(std::move(onDone));
    for (BasePanel* panel :
         {static_cast<BasePanel*>(_hardCurrencyPanel.Get()), static_cast<BasePanel*>(_softCurrencyPanel.Get()),
          static_cast<BasePanel*>(_livesPanel.Get())})
        if (panel) panel->Hide();
}

// Payment, grant and log all happen at once, before the crystals fly. The flight is only for show,
// so cutting it short can't leave a purchase half done.
void BoostBuyWindow::OnBuyBtnClick(Core::Ref<BaseButton> /*button*/) {
    if (!_market || !_boost) return;
    const auto& price = _market->GetPrice();
    auto prices = Prices();
    // This window stays open behind the bank, so the player can come back and buy.
    if (!prices || !prices->CheckCanPayPrice(price)) {
        GameWindowManager::OpenBankWindow(false, _placeTag, _metaPlaceTag, {}, _fromRestartWindow);
        return;
    }
    // Two locks with different ends: the interaction lock is lifted when the crystals land, the
    // button lock only once the window has hidden. No second purchase can start in between.
    LockInteraction();
    if (_buyButton) _buyButton->Lock();
    prices->PayInstantPrice(price);
    // Must be set before Close() is reached, or a buyer would be offered the adverts as well.
    _bought = true;
    const int delta = _market->Drop().GetBoostDropCount(_boost->id);
    if (_boostController) _boostController->ChangeBoostData(_boost->id, delta, true);
    const int hardPrice = price.GetHard();
    LogPurchase(delta, hardPrice);
    // With no helper or a price of 0 there is no flight to call back, so the landing step is
    // called directly; otherwise the window would stay locked.
    if (!_flyAnimationHelper || hardPrice <= 0) {
        OnCrystalsLanded();
        return;
    }
    // The flight is kept so that ClearOnDestroy can stop it if the window goes first.
    _flight = _flyAnimationHelper->AnimateFlyingCrystals(
        NodeRef(), _hardCurrencyPanelCrystalIcon, _buyButtonCrystalIcon, FlyAnimationTime, FlyDelay, hardPrice, false,
        Core::Callback<void()>(this, &BoostBuyWindow::OnCrystalsLanded));
}

void BoostBuyWindow::OnCrystalsLanded() {
    // Unlocked before closing, so the interaction lock doesn't outlive the purchase.
    AllowInteraction();
    Close();
}

// The place tag decides what is logged. A pack of 3 boosts for 90 crystals is logged as bought
// with a count of 3 and a price of 90, then as a drop change of -90 crystals and +3 boosts. The
// boost must be set, which the buy click has checked.
void BoostBuyWindow::LogPurchase(int delta, int hardPrice) {
    const LevelTradePlace* tradePlace = nullptr;
    std::string tag;
    // Purchases from the start and fail places are logged alike, both under the start tag.
    if (_placeTag == LevelWindowPlaces::StartLevel || _placeTag == LevelWindowPlaces::FailLevel) {
        tag = LevelWindowPlaces::StartLevel;
        tradePlace = &LevelTradePlace::Start;
    } else if (_placeTag == LevelWindowPlaces::InsideLevel) {
        // Kept as the analytics have always had it: a purchase inside a level also counts as a spend.
        GameAnalyticsController::LogEvent(
            BoostSpendLevelData(static_cast<std::uint32_t>(_boost->id), static_cast<std::uint32_t>(hardPrice), 1,
                                GameEventName::BoostSpendLevel, static_cast<EBroadcastChannel>(kAnalyticsChannel)));
        // The spend side of a purchase inside a level: one boost less and no change of currency.
        // The purchase itself is logged further down, as for the other places.
        GameAnalyticsController::LogEvent(
            DropChangedMetaData(kBoostUsePlace, EBroadcastChannel::Default, 0, 0, 0, {_boost->id}, {-1}));
        tag = LevelWindowPlaces::InsideLevel;
        tradePlace = &LevelTradePlace::Inside;
    } else if (_placeTag == LevelWindowPlaces::AdviceLevel) {
        tag = LevelWindowPlaces::AdviceLevel;
        // The advice place keeps its own tag but counts as the fail trade place.
        tradePlace = &LevelTradePlace::Fail;
    }
    // A place tag that matches none of the branches logs nothing; the purchase still stands.
    if (!tradePlace) return;
    GameAnalyticsController::LogEvent(
        BoostBuyLevelData(*tradePlace, static_cast<std::uint32_t>(_boost->id), static_cast<std::uint32_t>(delta),
                          static_cast<std::uint32_t>(hardPrice), static_cast<EBroadcastChannel>(kAnalyticsChannel)));
    GameAnalyticsController::LogEvent(DropChangedMetaData(tag, kBoostBuyType, EBroadcastChannel::Default, 0, -hardPrice,
                                                          {_boost->id}, {delta}, {}, 0, {}));
}

// The state is read before the base class closes the window, since that is what tells the first
// close from a repeated one.
void BoostBuyWindow::Close() {
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Ref<GameAdsController>();
    // Only the close that ends the showing offers the adverts: a later one would load the offer
    // window again and step past its first offer.
    const bool leaving = State() == WindowState::Closing || State() == WindowState::Closed;
    // The offer is for a player who leaves without buying, and only where the ads controller
    // allows this place at all. It gets this window's boost and place tag.
    if (!leaving && !_bought && _boost && ads && ads->CanShowAdsEver(EAdsPlace::TwoBoostOffers))
        GameWindowManager::OpenBoostBuyForAdsWindow(_boost, true, {}, _placeTag, false);
    Window::Close();
}

void BoostBuyWindow::ClearOnDestroy(bool restart) {
    // The panels are disposed only on a restart, and one already disposed is passed over.
    if (restart) {
        for (BasePanel* panel :
             {static_cast<BasePanel*>(_hardCurrencyPanel.Get()), static_cast<BasePanel*>(_softCurrencyPanel.Get()),
              static_cast<BasePanel*>(_livesPanel.Get())})
            if (panel && !panel->IsDisposed()) panel->Dispose();
    }
    DetachListeners();
    // The same window can be shown again; a flag left set would keep the advert offers from that
    // next showing.
    _bought = false;
    // The flight calls back into this window, so it is stopped before the base class clears the
    // rest.
    _flight.Kill();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
