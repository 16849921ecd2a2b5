/*
 * Runs an offer whose parts are bought one by one: Load matches the offer's records with the views
 * on screen, and each purchase then records its part, turns it over and checks whether the set is
 * complete. Store packs, crystal payments and watched adverts are three separate paths that meet
 * in OnCompletePurchase. That either unlocks the window again or starts the final reveal, after
 * which a tap flies the bonus away and closes the window. The paths share the order of _itemsInfo,
 * with the market part first and the packs after it, and the flags _finalDone, _listening and
 * _marketForAdvert. Load has to succeed before the window is shown or a part is clicked.
 */
#include "offers/ui/windows/WithImageSpecialOfferWindow.h"

#include <algorithm>
#include <utility>

#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "library/records/shop/MarketLibItem.h"
#include "library/records/shop/MarketLibrary.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/SpecialOffersController.h"
#include "offers/WithImageSpecialOfferController.h"
#include "offers/ui/DecorSkinPreview.h"
#include "offers/ui/items/UiPackBankItem.h"
#include "offers/ui/items/UiSimpleMarketItem.h"
#include "offers/ui/windows/TwoPackOfferWindow.h"
#include "offers/ui/windows/WithImageItemTransition.h"
#include "player/Player.h"
#include "player/controllers/BoostsController.h"
#include "player/controllers/DropController.h"
#include "player/controllers/PriceController.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/GameHudPriceController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(WithImageSpecialOfferWindow);

namespace {

using Tw = Core::DebugTweenShortcutExtensions;

constexpr float AdvertFlightSeconds = 1;
constexpr int AdvertPerPart = 100;
constexpr float PriceFlightSeconds = 0.8f;
// The reward's flight and its shrinking are placed on one timeline, in seconds. It moves and grows
// from 0.25 to 1.25, rests until 2, then shrinks until 2.5, so a longer move must still end before
// RewardShrinkAt.
constexpr float RewardFlyDelay = 0.25f;
constexpr float RewardMoveSeconds = 1;
constexpr float RewardShrinkAt = 2;
constexpr float RewardShrinkSeconds = 0.5f;
constexpr float RewardScale = 2;
constexpr float RewardOvershoot = 2;
// An anchored position relative to the {0, 0} that Load restores; the flight reads x and y and
// leaves z unused.
const glm::vec3 RewardFlightEnd{-380, -500, 0};

template <class T>
Core::Ref<Stage::Node> NodeOf(const Core::Ref<T>& component) {
    return component ? component->NodeRef() : Core::Ref<Stage::Node>();
}

// Names a tween by the method and its running number, for example
// "WithImageSpecialOfferWindow:ShowElements(2)". Callers raise the number just for tweens they
// start, so a missing image moves the later numbers down by one.
std::string WithImageTag(const char* step, int n) {
    return std::string("WithImageSpecialOfferWindow:") + step + "(" + std::to_string(n) + ")";
}

}  // namespace

void WithImageSpecialOfferWindow::Bind(Core::Fields& fields) {
    OfferWindow::Bind(fields);
    FIELDS(fields, _specificCanvasGroup, _onContinueClickImage, _continueButton, _continueText, _title,
           _mainRewardImage, _mainRewardHolderImage, _mainRewardRect, _mainRewardFlyParticles, _rewardParticles,
           _marketSingleItemDrop, _uiBankItems, _uiMarketItem, _offerPictureImages, _offerPicAnimator, _headAnimator,
           _itemAnimators, _transitionController);
    // Methods such as Lock, SetMarketContent and AnimateShow use these two without a null test,
    // which is why they are required here.
    REQUIRED(fields, _uiMarketItem, _transitionController);
}

// Any kind other than WithImage gets the season tag, so a further kind would need a case of its
// own.
std::string WithImageSpecialOfferWindow::PlaceTag(BankType offerType) {
    return offerType == BankType::WithImage ? "action_3_slots" : "action_3_slots_season";
}

WithImageSpecialOfferController* WithImageSpecialOfferWindow::Offer9() const {
    return OfferAs<WithImageSpecialOfferController>();
}

// With no offer bound, a part counts as not bought.
bool WithImageSpecialOfferWindow::TestBought(OfferSubItemType type, std::int32_t id) const {
    auto* offer = Offer9();
    return offer && offer->TestSubItemBought(type, id);
}

// Marks the part as bought in the offer, which reports through allBought whether the set is now
// complete. Without an offer the flag stays false. Callers carry the returned value through their
// animations, because it decides between unlocking and the final phase.
bool WithImageSpecialOfferWindow::RecordPart(OfferSubItemType type, std::int32_t id) {
    bool allBought = false;
    if (auto* offer = Offer9()) offer->OnSubItemBought(type, id, BaseSpecialOfferController::Now, allBought);
    TwoPackOfferWindow::GrantCompletionBonus(allBought, _dropOnlyDecor);
    return allBought;
}

bool WithImageSpecialOfferWindow::Load(BankType offerType, Core::Callback<void()> onClose,
                                       Core::Callback<void()> onPicture) {
    // Cleared ahead of the checks, so this happens even when Load returns false; SetMarketContent
    // fills it again.
    _advDrop.reset();
    // The parts are counted before anything is bound or logged.
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    auto found = offers ? offers->GetOffer<WithImageSpecialOfferController>(offerType)
                        : Core::Ref<WithImageSpecialOfferController>();
    if (!found || found->CurrentBankItems().size() < TwoPackOfferWindow::LeastPacks || !found->CurrentMarketItem())
        return false;
    if (!BindOffer(offerType) || !Offer9()) return false;
    _offerType = offerType;
    // Every refusal lies above this line. From here on Load runs to its end and returns true, so
    // the callbacks are not taken over by a failed call.
    KeepCloseCallback(std::move(onClose));
    _callBack = std::move(onPicture);
    auto markets = MarketLibrary::Instance();
    // The library's record is preferred; the offer's own record stands in when the library is
    // absent or does not know the id. The id read for _itemsInfo below relies on this fallback.
    _marketLibItem = markets ? markets->GetItem(Offer9()->CurrentMarketItem()->id) : Core::Shared<MarketLibItem>();
    if (!_marketLibItem) _marketLibItem = Offer9()->CurrentMarketItem();
    // The order set here is used by index from now on: record i belongs to view i, and the front
    // record supplies the offer art.
    _bankLibItems = TwoPackOfferWindow::LibraryRecordsCheapestFirst(Offer9()->CurrentBankItems());
    SetBankContent();
    SetMarketContent();
    if (_onContinueClickImage) _onContinueClickImage->GetNode().SetActive(false);
    _itemsInfo.clear();
    // The market part has to be entry 0, since ShowNewPart uses that index for it without a
    // search. Animators follow the same order: animator 0 belongs to the market part and animator
    // i + 1 to pack i, so the second pack (i = 1) is entry 2 with animator 2. A missing animator
    // leaves an empty reference, which PresetPartAnimations skips.
    _itemsInfo.push_back({Core::Ref<Stage::Component>(_uiMarketItem), OfferSubItemType::Market, _marketLibItem->id,
                          _itemAnimators.empty() ? Core::Ref<Stage::Animator>() : _itemAnimators[0]});
    // Stops at the shorter of the two lists. With three views and two records, two packs are
    // entered and the third view is left as it was.
    for (std::size_t i = 0; i < _uiBankItems.size() && i < _bankLibItems.size(); ++i) {
        _uiBankItems[i]->GetNode().SetActive(true);
        _itemsInfo.push_back({Core::Ref<Stage::Component>(_uiBankItems[i]), OfferSubItemType::Bank,
                              _bankLibItems[i]->id,
                              i + 1 < _itemAnimators.size() ? _itemAnimators[i + 1] : Core::Ref<Stage::Animator>()});
    }
    RequestArt(_bankLibItems.front());
    // Must be set before SetMainRewardPicture, which takes the picture from this bonus.
    _dropOnlyDecor = TwoPackOfferWindow::CompletionBonusOf(_bankLibItems);
    if (auto locale = LocaleLibrary::Instance(); _continueText && locale && locale->Locale())
        _continueText->SetText(locale->Locale()->overlays.tap.tapContinue);
    const auto& title = Locale().withImageSpecialOffer.title;
    if (_title) _title->SetText(title);
    SetTitle(title);
    SetMainRewardPicture();
    // From here to the scale below, Load undoes what an earlier run may have left behind:
    // HideElementsPartially lowers the alphas, and the closing flight ends at {-380, -500} with
    // scale 0. Without the reset, a window loaded again would open without a visible reward.
    if (auto group = _mainRewardImage ? _mainRewardImage->GetNode().GetComponent<Stage::CanvasGroup>()
                                      : Core::Ref<Stage::CanvasGroup>())
        group->SetAlpha(1);
    if (_mainRewardHolderImage) _mainRewardHolderImage->SetAlpha(1);
    if (auto rect =
            _mainRewardRect ? _mainRewardRect->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    if (_mainRewardRect) _mainRewardRect->SetLocalScale(glm::vec3(1));
    // Needs both the bound offer and the filled _itemsInfo, because each part's state depends on
    // whether it was already bought.
    PresetPartAnimations();
    if (_offerPicAnimator) _offerPicAnimator->GetNode().SetActive(false);
    _finalDone = false;
    ShowElements(false);
    return true;
}

void WithImageSpecialOfferWindow::SetBankContent() {
    for (std::size_t i = 0; i < _uiBankItems.size() && i < _bankLibItems.size(); ++i) {
        const auto& view = _uiBankItems[i];
        const auto& bank = _bankLibItems[i];
        // The first pack passes 0 and all later ones pass 2, so three packs give 0, 2, 2.
        view->SetInfo(bank, i == 0 ? 0 : 2, AppPurchasingUtil::GetStoreLocalizedPrice(*bank));
        // Load and ReloadContent both come through here; removing first keeps one listener per
        // view, so a tap does not start two purchases.
        view->OnBuyClick.Remove(this, &WithImageSpecialOfferWindow::OnBuyBankClick);
        view->OnBuyClick.Add(this, &WithImageSpecialOfferWindow::OnBuyBankClick);
    }
}

// Decides whether the market part is earned with an advert or paid for, and stores the choice in
// _marketForAdvert. OnMarketClick follows that flag, so what a tap does matches what the view was
// last set to show. The advert needs the ads controller, a drop for the place and permission to
// show one now.
void WithImageSpecialOfferWindow::SetMarketContent() {
    _uiMarketItem->OnBuyClick.Remove(this, &WithImageSpecialOfferWindow::OnMarketClick);
    _advDrop = GameAdsController::GetDrops(EAdsPlace::Action3Images);
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    _marketForAdvert = ads && _advDrop && ads->CanShowAdsNow(EAdsPlace::Action3Images, true);
    if (_marketForAdvert)
        _uiMarketItem->SetAdvInfo(_marketLibItem, *_advDrop);
    else
        _uiMarketItem->SetInfo(_marketLibItem);
    _uiMarketItem->OnBuyClick.Add(this, &WithImageSpecialOfferWindow::OnMarketClick);
    _uiMarketItem->GetNode().SetActive(true);
}

void WithImageSpecialOfferWindow::BuildArt() {
    // The offer picture of the cheapest pack's bundle; without one the picture callback never runs.
    auto sprite = OfferFactory() ? OfferFactory()->GetSprite("offerPicture.png", true) : Core::Shared<Stage::Sprite>();
    // Leaves _callBack in place, so a later call that does find the picture can still run it.
    if (!sprite) return;
    for (const auto& image : _offerPictureImages)
        if (image) image->SetSprite(sprite->Name());
    // The member is emptied before the call, so building the art again does not report the picture
    // a second time.
    if (auto callback = std::exchange(_callBack, {})) callback();
}

void WithImageSpecialOfferWindow::SetMainRewardPicture() {
    SwitchFlyParticles(false);
    // The picture comes from the first decor of the bonus; with no decor, or a null first entry,
    // the image keeps what it shows.
    if (_dropOnlyDecor.decorSkins.empty() || !_dropOnlyDecor.decorSkins.front()) return;
    DecorSkinPreview::Load(
        _dropOnlyDecor.decorSkins.front()->id,
        Core::Callback<void(Core::Shared<Stage::Sprite>)>(this, [this](Core::Shared<Stage::Sprite> sprite) {
            if (sprite && _mainRewardImage) _mainRewardImage->SetSprite(sprite->Name());
        }));
}

void WithImageSpecialOfferWindow::SwitchFlyParticles(bool on) {
    for (const auto& particles : _mainRewardFlyParticles) {
        if (!particles) continue;
        if (on)
            particles->Play();
        else
            particles->Stop(true);
    }
}

// Puts the head and the parts into their resting states without playing a turn: a bought part
// takes "setRotate", an unbought one "set". An animator that lacks the state is left alone.
void WithImageSpecialOfferWindow::PresetPartAnimations() {
    if (_headAnimator && _headAnimator->HasState("set")) _headAnimator->Play("set", 0, 0);
    for (const auto& item : _itemsInfo)
        if (item.animator) {
            const char* state = TestBought(item.type, item.itemId) ? "setRotate" : "set";
            if (item.animator->HasState(state)) item.animator->Play(state, 0, 0);
        }
}

// Preparation, showing and hiding.

void WithImageSpecialOfferWindow::PrepareContent() {
    PresetPartAnimations();
    OfferWindow::PrepareContent();
}

void WithImageSpecialOfferWindow::ReloadContent() {
    // Brings back the picture that MarketBoostHide may have switched off before the window was
    // reused.
    if (_marketSingleItemDrop) _marketSingleItemDrop->GetNode().SetActive(true);
    SetBankContent();
    // Asks for the advert again, so the part can change between advert and crystals from one
    // showing to the next.
    SetMarketContent();
    PresetPartAnimations();
    // A reused window is not prepared again: its listeners are attached here.
    AttachListeners();
    OfferWindow::ReloadContent();
}

void WithImageSpecialOfferWindow::AnimateShow(Core::Callback<void()> onDone) {
    // The base receives onDone; the transition controller runs beside it and is given no callback,
    // so nothing here makes the caller wait for the parts.
    OfferWindow::AnimateShow(std::move(onDone));
    _transitionController->Show();
    for (const auto& particles : _rewardParticles) SetShown(particles, true);
}

void WithImageSpecialOfferWindow::AnimateHide(Core::Callback<void()> onDone) {
    OfferWindow::AnimateHide(std::move(onDone));
    _transitionController->Hide();
    for (const auto& particles : _rewardParticles) SetShown(particles, false);
}

void WithImageSpecialOfferWindow::HideElementsPartially(float hidePartValue, float hidingTime) {
    int n = 0;
    if (auto group = _mainRewardImage ? _mainRewardImage->GetNode().GetComponent<Stage::CanvasGroup>()
                                      : Core::Ref<Stage::CanvasGroup>())
        Tw::DOFadeDbg(group, WithImageTag("HideElementsPartially", ++n), hidePartValue, hidingTime);
    if (_mainRewardHolderImage)
        Tw::DOFadeDbg(_mainRewardHolderImage, WithImageTag("HideElementsPartially", ++n), hidePartValue, hidingTime);
    if (_marketSingleItemDrop)
        Tw::DOFadeDbg(_marketSingleItemDrop, WithImageTag("HideElementsPartially", ++n), hidePartValue, hidingTime);
    OfferWindow::HideElementsPartially(hidePartValue, hidingTime);
}

// Fades the three elements that this class dims in HideElementsPartially back to 1 within
// RestoreSeconds. The argument has no effect.
void WithImageSpecialOfferWindow::ShowElements(bool) {
    int n = 0;
    if (auto group = _mainRewardImage ? _mainRewardImage->GetNode().GetComponent<Stage::CanvasGroup>()
                                      : Core::Ref<Stage::CanvasGroup>())
        Tw::DOFadeDbg(group, WithImageTag("ShowElements", ++n), 1, RestoreSeconds);
    if (_mainRewardHolderImage)
        Tw::DOFadeDbg(_mainRewardHolderImage, WithImageTag("ShowElements", ++n), 1, RestoreSeconds);
    if (_marketSingleItemDrop)
        Tw::DOFadeDbg(_marketSingleItemDrop, WithImageTag("ShowElements", ++n), 1, RestoreSeconds);
}

// Listeners, lock and unlock.

void WithImageSpecialOfferWindow::AttachListeners() {
    // _listening keeps the continue button from getting a second listener, as attaching can be
    // asked for repeatedly: on reload, after an advert and when another window closes.
    if (!_listening && _continueButton)
        _continueButton->AddClickListener(this, &WithImageSpecialOfferWindow::OnContinueClick);
    _listening = true;
    OfferWindow::AttachListeners();
}

// Removes the continue listener even if ShowFinalPhase added it directly, because that method sets
// _listening too.
void WithImageSpecialOfferWindow::DetachListeners() {
    if (_listening && _continueButton)
        _continueButton->RemoveClickListener(this, &WithImageSpecialOfferWindow::OnContinueClick);
    _listening = false;
    OfferWindow::DetachListeners();
}

// Closes the window to input on three levels: the single parts, the canvas group and the base's
// interaction. Purchases hold it until the part has turned over, so Unlock has to be reached on
// each path that ends without closing.
void WithImageSpecialOfferWindow::Lock() {
    for (const auto& view : _uiBankItems)
        if (view) view->Lock();
    _uiMarketItem->Lock();
    if (_specificCanvasGroup) _specificCanvasGroup->SetBlocksRaycasts(false);
    LockInteraction();
}

// Bought parts stay locked. If pack 0 is bought and pack 1 is not, just pack 1 and an unbought
// market part open again. Once all are bought, this opens the canvas group and the interaction,
// which the continue tap needs.
void WithImageSpecialOfferWindow::Unlock() {
    for (std::size_t i = 0; i < _uiBankItems.size() && i < _bankLibItems.size(); ++i)
        if (!TestBought(OfferSubItemType::Bank, _bankLibItems[i]->id)) _uiBankItems[i]->Unlock();
    if (_marketLibItem && !TestBought(OfferSubItemType::Market, _marketLibItem->id)) _uiMarketItem->Unlock();
    if (_specificCanvasGroup) _specificCanvasGroup->SetBlocksRaycasts(true);
    AllowInteraction();
}

// Returns the size of _itemsInfo when nothing matches, so callers must compare with it before
// using the index. Type and id are matched together, since a pack and the market part could carry
// the same id.
std::size_t WithImageSpecialOfferWindow::IndexOf(OfferSubItemType type, std::int32_t id) const {
    for (std::size_t i = 0; i < _itemsInfo.size(); ++i)
        if (_itemsInfo[i].type == type && _itemsInfo[i].itemId == id) return i;
    return _itemsInfo.size();
}

// The store packs.

PurchaseFlow::Settings WithImageSpecialOfferWindow::PurchaseSettings() const {
    auto settings = OfferWindow::PurchaseSettings();
    settings.alertOnError = false;
    settings.grant = PurchaseFlow::EGrant::Animated;
    // An offer shown before under an empty place still buys as "first".
    if (Offer() && Offer()->PlaceForLogging.empty()) settings.bankEventSubtype = "first";
    return settings;
}

void WithImageSpecialOfferWindow::OnBuyBankClick(const Core::Shared<BankLibItem>& bank,
                                                 const std::vector<glm::vec3>& positions) {
    if (!bank) return;
    Lock();
    HideElementsPartially(BuyDimAlpha, BuyDimSeconds);
    // Checked before any money is involved: a pack without an entry could be bought but not turned
    // over by ShowNewPart.
    if (IndexOf(OfferSubItemType::Bank, bank->id) == _itemsInfo.size()) {
        Core::Debug::LogError("Smth got wrong with show new part of withImageSpecialOffer");
        Unlock();
        return;
    }
    // Kept for OnPurchased, which starts the goods' flight from these positions once the purchase
    // has gone through.
    _lastItemDropPositions = positions;
    const auto started = Buy(bank, TwoPackOfferWindow::GoodsWithoutDecor(*bank));
    // A started purchase leaves the window locked and dimmed; OnPurchased or OnPurchaseFailed
    // takes over from here.
    if (started == PurchaseFlow::EStart::Started) return;
    // Offline the flow has opened the internet alert; the market part stays as it is.
    Unlock();
    ShowElements(false);
}

void WithImageSpecialOfferWindow::OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult&) {
    // The part is recorded at this step, and the result is stored because OnPurchased receives no
    // flag of its own.
    _lastAllBought = RecordPart(OfferSubItemType::Bank, bank->id);
}

void WithImageSpecialOfferWindow::OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult&,
                                              const Drops& goods) {
    ShowElements(false);
    // The id and the flag are copied into the callback, so it does not depend on what the members
    // hold when the goods have settled.
    const std::int32_t id = bank->id;
    const bool allBought = _lastAllBought;
    SettleGrant(goods, Purchase().TransactionId(), _lastItemDropPositions,
                Core::Callback<void()>(
                    this, [this, allBought, id] { OnCompletePurchase(allBought, id, OfferSubItemType::Bank); }));
}

void WithImageSpecialOfferWindow::OnPurchaseFailed(const PurchasingResult&) {
    ShowElements(false);
    Unlock();
}

// The market part.

void WithImageSpecialOfferWindow::OnMarketClick(const Core::Shared<MarketLibItem>&) {
    // Follows the choice made by SetMarketContent; OnWatchAdvClick still asks again whether an
    // advert can be shown.
    if (_marketForAdvert)
        OnWatchAdvClick();
    else
        OnBuyMarketClick();
}

void WithImageSpecialOfferWindow::OnBuyMarketClick() {
    auto player = Player::Instance();
    auto prices = player ? player->Price() : Core::Ref<PriceController>();
    if (!prices || !_marketLibItem) return;
    const auto& price = _marketLibItem->GetPrice();
    // Too few crystals lead to the bank window. This comes before Lock, so there is nothing to
    // unlock on that way out.
    if (!prices->CheckCanPayPrice(price)) return OnHardCurrencyPanelClick();
    Lock();
    // Works on a copy because the price is added as a money entry for the log, which must not end
    // up in the library's own drop.
    auto logged = _marketLibItem->Drop().Clone();
    logged.AddMoneyDrop(DropData{1, {.currency = std::vector<DropData::Currency>{{2, price.GetHard()}}}});
    GameAnalyticsController::LogEvent(
        DropChangedMetaData(PlaceTag(_offerType), "", 0, EBroadcastChannel::Default, logged.GetAllDropDatas(), 0));
    const auto& boosts = _marketLibItem->Drop().boosts;
    // prices can be set just when player is, so player needs no further null test here.
    if (!boosts.empty())
        if (auto controller = player->Boosts())
            controller->ChangeBoostData(boosts.front()->id, boosts.front()->value, true);
    // Recorded before the price flight starts, so the purchase does not depend on the animation
    // finishing; the flight delays just the turn of the part.
    const bool allBought = RecordPart(OfferSubItemType::Market, _marketLibItem->id);
    const auto transaction = prices->PayAnimatedPrice(price);
    const std::int32_t id = _marketLibItem->id;
    // Both branches below end in this callback. Without the flight controller or a price icon it
    // runs at once, since otherwise the window would stay locked.
    auto done = Core::Callback<void()>(
        this, [this, allBought, id] { OnCompletePurchase(allBought, id, OfferSubItemType::Market); });
    auto flights = GameHudPriceController::Instance();
    auto target = _uiMarketItem->PriceIcoTransform();
    if (flights && target) {
        // PricePartSize divides as integers and is at least 1: a price of 12 gives 2 per icon, a
        // price of 3 gives 1.
        auto sequence = flights->ApplyHudPrice(price, target->Position(), transaction, PricePartSize(price.GetHard()),
                                               PriceFlightSeconds, PreviewType::size150x150,
                                               HardPanel() ? HardPanel()->HUDReceiver() : Core::Ref<Stage::Node>());
        sequence.OnComplete([done] { done(); });
    } else {
        done();
    }
}

void WithImageSpecialOfferWindow::OnHardCurrencyPanelClick() {
    auto opened = GameWindowManager::OpenBankWindow(
        false, "", "",
        Core::Callback<void(Core::Ref<BaseWindow>)>(this, [this](Core::Ref<BaseWindow>) { MarketBoostShow(); }), false);
    if (opened)
        opened->OnClosed.Add(this, [this, opened](Core::Ref<BaseWindow>) {
            // Drops this window's listeners on the first close, so they do not pile up if the same
            // bank window is opened again.
            if (opened) opened->OnClosed.RemoveAll(this);
            MarketBoostShow();
        });
    MarketBoostHide();
}

// Hides the market picture and stops listening while another window lies on top; MarketBoostShow
// is its counterpart and has to follow when that window closes.
void WithImageSpecialOfferWindow::MarketBoostHide() {
    if (_marketSingleItemDrop) _marketSingleItemDrop->GetNode().SetActive(false);
    DetachListeners();
}

void WithImageSpecialOfferWindow::MarketBoostShow() {
    if (_marketSingleItemDrop) _marketSingleItemDrop->GetNode().SetActive(true);
    AttachListeners();
}

void WithImageSpecialOfferWindow::OnWatchAdvClick() {
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    const bool online = Core::InternetChecker::IsConnectionAvailable();
    // Asked again at the tap, as the connection or the advert may have gone since the part was set
    // up.
    if (online && ads && ads->CanShowAdsNow(EAdsPlace::Action3Images, true)) {
        LockInteraction();
        DetachListeners();
        _uiMarketItem->Lock();
        ads->ShowAd(EAdsPlace::Action3Images, _advDrop ? &*_advDrop : nullptr,
                    GameAdsController::ShowAdCallback(this, &WithImageSpecialOfferWindow::OnCompletedShowAd));
        return;
    }
    // Both windows below return through this callback: one says that no advert is available, the
    // other that there is no connection.
    auto reopen = Core::Callback<void()>(this, [this] { MarketBoostShow(); });
    if (online)
        GameWindowManager::OpenNoAdsWindow(EAdsPlace::Action3Images, "", false, reopen);
    else
        GameWindowManager::OpenInternetAlertWindow(reopen, false);
    MarketBoostHide();
}

// Receives the advert's outcome and reopens what OnWatchAdvClick closed. The watched case attaches
// the listeners itself and returns early once the reward is on its way; the other cases attach
// them after the switch.
void WithImageSpecialOfferWindow::OnCompletedShowAd(ShowAdResult result) {
    switch (result.Status) {
        case EAdStatus::Watched: {
            AttachListeners();
            auto player = Player::Instance();
            auto drop = player ? player->Drop() : Core::Ref<DropController>();
            if (!_advDrop || !drop) break;
            const auto transaction = drop->ApplyAnimatedDrop(*_advDrop);
            GameAnalyticsController::LogEvent(DropChangedMetaData(
                PlaceTag(_offerType), "", 0, EBroadcastChannel::Default, _advDrop->GetAllDropDatas(), 0));
            const std::int32_t id = _marketLibItem->id;
            // Runs when the reward has landed. RecordPart comes first because its result tells
            // OnCompletePurchase whether to go on to the final phase. The market view is not
            // unlocked, since the part is now bought.
            auto landed = Core::Callback<void()>(this, [this, id] {
                const bool allBought = RecordPart(OfferSubItemType::Market, id);
                AllowInteraction();
                OnCompletePurchase(allBought, id, OfferSubItemType::Market);
            });
            // Without the flight controller the landing step runs directly, so the part is still
            // recorded and turned over.
            if (auto flights = GameHudDropController::Instance())
                flights->ShowHudDrop(*_advDrop, {FlightStartOf(_uiMarketItem->NodeRef())}, transaction, AdvertPerPart,
                                     PreviewType::size100x100, std::move(landed), true, AdvertFlightSeconds, true);
            else
                landed();
            return;
        }
        // Nothing is granted for a skipped advert; the part opens again for another try.
        case EAdStatus::Skipped:
            _uiMarketItem->Unlock();
            AllowInteraction();
            break;
        case EAdStatus::Failed:
            // The event belongs to the class and outlives this window, so the listener is taken
            // off both in OnAdsAlertClosed and in ClearOnDestroy.
            GameAdsController::OnClosedAlertWindow.Add(this, &WithImageSpecialOfferWindow::OnAdsAlertClosed);
            MarketBoostHide();
            AllowInteraction();
            _uiMarketItem->Unlock();
            break;
        default:
            break;
    }
    AttachListeners();
}

void WithImageSpecialOfferWindow::OnAdsAlertClosed() {
    // Removed before anything else, so each failed advert is answered once.
    GameAdsController::OnClosedAlertWindow.Remove(this, &WithImageSpecialOfferWindow::OnAdsAlertClosed);
    MarketBoostShow();
}

// The parts turning over and the final phase.

void WithImageSpecialOfferWindow::OnCompletePurchase(bool allBought, std::int32_t itemId, OfferSubItemType type) {
    ShowNewPart(itemId, type,
                allBought ? Core::Callback<void()>(this, [this] { ShowFinalPhase(); })
                          : Core::Callback<void()>(this, [this] { Unlock(); }));
}

void WithImageSpecialOfferWindow::ShowNewPart(std::int32_t itemId, OfferSubItemType type,
                                              Core::Callback<void()> onDone) {
    // The market part has the fixed index 0 from Load; packs are searched and come out at 1 or
    // higher.
    const std::size_t index = type == OfferSubItemType::Market ? 0 : IndexOf(type, itemId);
    if (index >= _itemsInfo.size()) {
        Core::Debug::LogError("Smth got wrong with show new part of withimageoffer");
        // onDone does not run on this way out, so the lock has to be lifted here.
        Unlock();
        return;
    }
    _transitionController->Rotate(index, std::move(onDone));
}

void WithImageSpecialOfferWindow::ShowFinalPhase() {
    // Taps during the reveal must not reach the window; listening resumes in the callback once the
    // picture is shown.
    DetachListeners();
    _transitionController->Final(Core::Callback<void()>(this, [this] {
        if (_onContinueClickImage) _onContinueClickImage->GetNode().SetActive(true);
        Unlock();
        // Set after the reveal and read by OnContinueClick, which ignores taps until then.
        _finalDone = true;
        // Continue listens again: the phase's taps reach only it.
        if (_continueButton) _continueButton->AddClickListener(this, &WithImageSpecialOfferWindow::OnContinueClick);
        // Set by hand because the button was attached without AttachListeners. It lets
        // DetachListeners remove the listener and keeps AttachListeners from adding another.
        _listening = true;
    }));
}

void WithImageSpecialOfferWindow::OnContinueClick(Core::Ref<BaseButton>) {
    // Reads and clears the flag in one step: a tap before the reveal does nothing, and a second
    // tap during the flight does not start another sequence or hand the bonus on twice.
    if (!std::exchange(_finalDone, false)) return;
    _transitionController->HideOfferPic();
    SwitchFlyParticles(true);
    auto sequence = Stage::Sequence(this);
    if (auto rect = _mainRewardRect ? _mainRewardRect->GetComponent<Stage::RectTransform>()
                                    : Core::Ref<Stage::RectTransform>()) {
        sequence.Insert(RewardFlyDelay, rect->DOAnchorPos({RewardFlightEnd.x, RewardFlightEnd.y}, RewardMoveSeconds)
                                            .SetEase(Stage::Ease::InOutCubic));
        // Grows the reward during the same second in which it moves, as both tweens start at
        // RewardFlyDelay.
        sequence.Insert(RewardFlyDelay, _mainRewardRect->DOScale(RewardScale, RewardMoveSeconds));
        sequence.Insert(
            RewardShrinkAt,
            _mainRewardRect->DOScale(0.0f, RewardShrinkSeconds).SetEase(Stage::Ease::InBack, RewardOvershoot));
    }
    // The bonus is handed on after the flight has ended and before the window closes. It passes
    // NoTransaction, as no single purchase stands behind this step.
    sequence.OnComplete([this] {
        SwitchFlyParticles(false);
        HandOnDecorReward(_dropOnlyDecor, PlaceTag(_offerType), PurchaseFlow::NoTransaction);
        Close();
    });
}

// Takes this window off the advert event and the part views before the base cleans up, so none of
// them calls back into a destroyed window.
void WithImageSpecialOfferWindow::ClearOnDestroy(bool restart) {
    GameAdsController::OnClosedAlertWindow.Remove(this, &WithImageSpecialOfferWindow::OnAdsAlertClosed);
    for (const auto& view : _uiBankItems)
        if (view) view->OnBuyClick.Remove(this, &WithImageSpecialOfferWindow::OnBuyBankClick);
    if (_uiMarketItem) _uiMarketItem->OnBuyClick.Remove(this, &WithImageSpecialOfferWindow::OnMarketClick);
    OfferWindow::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
