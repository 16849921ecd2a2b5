/*
 * Presents a set of character skins on a live character and in a strip of tiles, for money or for
 * a watched advert. Load binds the offer and fills _skins and _dropData, which feed the tiles, the
 * scroll step, the character's look and the reward overlay. IsAdsOffer picks the path: the buy
 * button goes through the purchase hooks of OfferWindow, the watch button through ShowAd and
 * OnCompletedShowAd. Both paths end in ShowReward, which hands on the close callback and closes
 * the window. The character is only borrowed, so hiding, clearing and destroying the window all
 * call ReleaseCharacterAndRender.
 */
#include "offers/ui/npcskin/NpcSkinConversionSpecialOfferWindow.h"

#include <algorithm>
#include <utility>

#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/online/InternetChecker.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "library/rewards/DropManagement.h"
#include "library/rewards/UIDropData.h"
#include "location/characters/BorrowedCharacter.h"
#include "location/characters/SceneCharacter.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/NpcSkinConversionSpecialOfferController.h"
#include "offers/ui/OldPrice.h"
#include "offers/ui/npcskin/NpcSkinOfferPanelItem.h"
#include "player/Player.h"
#include "shell/flights/UIDrop.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(NpcSkinConversionSpecialOfferWindow);

const glm::vec3 NpcSkinConversionSpecialOfferWindow::CharacterRotation{0.0f, -25.0f, 0.0f};

namespace {

// Positions of the labels among the bank item's own texts, passed to TextLocale. Changing a number
// makes a label show another text of the item.
enum TextIndex : std::size_t { Title = 0, SubTitle = 1, Description = 2, AfterDiscount = 3, RewardTitle = 4 };
constexpr const char* BackgroundSprite = "bg";

}  // namespace

void NpcSkinConversionSpecialOfferWindow::Bind(Core::Fields& fields) {
    OfferWindow::Bind(fields);
    FIELDS(fields, _buyButton, _watchAdsButton, _buyContent, _adsContent, _title, _subTitle, _description,
           _adsDescription, _timer, _oldPrice, _sale, _dropPanel, _dropTemplate, _infiniteDropTemplate);
    FIELDS(fields, _uniqOfferImg, _characterPoint, _characterProjection, _characterScale, _skinTemplate, _scrollRect,
           _layout, _leftArrBtn, _rightArrBtn);
}

bool NpcSkinConversionSpecialOfferWindow::Load(BankType type, Core::Callback<void()> onClose) {
    _offerType = type;
    // The rest of Load, SetTexts included, dereferences MainBankItem() without a check, so a
    // failed bind has to leave here.
    if (!BindOffer(type)) {
        Core::Debug::LogError("NpcSkinConversionSpecialOfferWindow: no offer of type " +
                              std::to_string(static_cast<int>(type)) + " to show");
        // The callback is run instead of kept: the window will not open, and whoever waits for it
        // to close can still go on.
        if (onClose) onClose();
        return false;
    }
    KeepCloseCallback(std::move(onClose));
    // Kept for the whole showing, because ShowReward hands this same set to the overlay.
    _dropData = Drops(MainBankItem()->drop);
    // Load can run again on the same window; without this the new skins would be added to the
    // earlier ones.
    _skins.clear();
    auto library = NpcSkinLibrary::Instance();
    // An empty entry or a skin the library does not know is left out, so _skins may be shorter
    // than wardrobeSkins. The arrows, the step and the tiles go by the shorter list.
    for (const auto& entry : _dropData.wardrobeSkins)
        if (auto skin = entry && library ? library->GetItem(entry->id) : Core::Shared<NpcSkinLibItem>())
            _skins.push_back(std::move(skin));
    // One arrow press moves the strip by one skin's share of the 0 to 1 range: 4 skins give 0.25,
    // so four presses go from end to end. An empty list is caught first to avoid dividing by zero.
    _scrollStep = _skins.empty() ? 0.0f : 1.0f / static_cast<float>(_skins.size());
    if (_leftArrBtn && _rightArrBtn) {
        const bool arrows = _skins.size() >= SkinsForArrows;
        _leftArrBtn->GetNode().SetActive(arrows);
        _rightArrBtn->GetNode().SetActive(arrows);
    }
    // The strip starts at its left end, wherever an earlier showing left it.
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(0);
    RequestArt(MainBankItem());
    // FillCells and FillStrip only append, so the objects of the previous showing have to go
    // before either runs.
    DestroyCellsAndTiles();
    Drops(MainBankItem()->drop)
        .ToUIDrops(
            Core::Callback<void(std::vector<UIDropData>)>(this, &NpcSkinConversionSpecialOfferWindow::FillCells));
    FillStrip();
    SetTexts();
    // Exactly one of the two contents is switched on, which also undoes the choice of an earlier
    // Load for the other kind of offer.
    const bool ads = IsAdsOffer();
    if (_buyContent) _buyContent->SetActive(!ads);
    if (_adsContent) _adsContent->SetActive(ads);
    if (ads) GameAnalyticsController::LogAdsEvent(EAdsPlace::Npc_skin_ads, EAdType::Rewarded, EAdStatus::Available);
    ResetCountdown();
    UpdateCountdown();
    // Comes after _skins is filled: the look is made from that list, and an empty one means no
    // character at all.
    StartCharacterLoading();
    return true;
}

// Without a bound offer this is false, so callers then take the store branch.
bool NpcSkinConversionSpecialOfferWindow::IsAdsOffer() const { return Offer() && Offer()->IsAdsOffer(); }

void NpcSkinConversionSpecialOfferWindow::SetTexts() {
    const auto& bank = *MainBankItem();
    if (_title) _title->SetText(bank.TextLocale(Title));
    if (_subTitle) _subTitle->SetText(bank.TextLocale(SubTitle));
    if (_description) _description->SetText(bank.TextLocale(Description));
    // An advert offer has no price to show, so it returns before the sale, old price and buy
    // button texts are written.
    if (IsAdsOffer()) {
        const auto& texts = Locale().npcSkinConversion;
        if (_watchAdsButton) _watchAdsButton->SetText(texts.adsBtn);
        if (_adsDescription) _adsDescription->SetText(texts.adsDescription);
        return;
    }
    SetStoreTexts();
}

void NpcSkinConversionSpecialOfferWindow::SetStoreTexts() {
    const auto& bank = *MainBankItem();
    const auto price = AppPurchasingUtil::GetStoreLocalizedPrice(bank);
    // The number and the text are joined with no space between them: a discount of 30 and a text
    // "% off" give "30% off". Any space has to be part of the text.
    if (_sale) _sale->SetText(std::to_string(bank.discount) + bank.TextLocale(AfterDiscount));
    // The old price is worked out from the current store price as a number and the item's
    // priceFactor; the formatted price goes along as the third argument.
    if (_oldPrice)
        _oldPrice->SetText(
            OldPrice::Text(AppPurchasingUtil::GetStoreLocalizedPriceNumber(bank), bank.priceFactor, price));
    if (_buyButton) _buyButton->SetText(price);
}

// Receives the rows from ToUIDrops and makes a cell for each reward that is not a skin. Skins are
// skipped because FillStrip gives them tiles of their own.
void NpcSkinConversionSpecialOfferWindow::FillCells(const std::vector<UIDropData>& rows) {
    if (!_dropPanel) return;
    for (const auto& row : rows) {
        if (UIDrop::IsSkinDrop(row)) continue;
        // Rewards marked infinite have their own template; a row whose template is not set is
        // skipped, and the others still appear.
        const auto& prototype = row.IsInfinite ? _infiniteDropTemplate : _dropTemplate;
        if (!prototype) continue;
        auto node = prototype->Clone(_dropPanel);
        node->SetActive(true);
        auto cell = node->GetComponent<UIDrop>();
        // A clone without a UIDrop could not be filled, and as it never enters _cells,
        // DestroyCellsAndTiles would not find it later. It is therefore destroyed on the spot.
        if (!cell) {
            node->Destroy();
            continue;
        }
        cell->SetData(row, true);
        _cells.push_back(cell);
    }
}

// Makes the tiles in the order of _skins. Each tile asks for its own picture in Load, so the strip
// is laid out before the pictures are there.
void NpcSkinConversionSpecialOfferWindow::FillStrip() {
    if (!_layout || !_skinTemplate) return;
    for (const auto& skin : _skins) {
        auto node = _skinTemplate->Clone(_layout);
        node->SetActive(true);
        auto tile = node->GetComponent<NpcSkinOfferPanelItem>();
        if (!tile) {
            node->Destroy();
            continue;
        }
        tile->Load(skin);
        _tiles.push_back(tile);
    }
}

// Used by Load before refilling and by ClearOnDestroy at the end. Empty references are passed
// over, and the cleared lists make a second call do nothing.
void NpcSkinConversionSpecialOfferWindow::DestroyCellsAndTiles() {
    for (auto& cell : _cells)
        if (cell) cell->GetNode().Destroy();
    _cells.clear();
    for (auto& tile : _tiles)
        if (tile) tile->GetNode().Destroy();
    _tiles.clear();
}

// Sets the picture by the sprite's name. Without a factory or a sprite the image keeps what it
// has.
void NpcSkinConversionSpecialOfferWindow::BuildArt() {
    auto factory = OfferFactory();
    auto background = factory ? factory->GetSprite(BackgroundSprite) : Core::Shared<Stage::Sprite>();
    if (_uniqOfferImg && background) _uniqOfferImg->SetSprite(background->Name());
}

void NpcSkinConversionSpecialOfferWindow::WriteCountdown(std::int32_t leftSeconds) {
    if (_timer) _timer->SetText(Utils::TimeUtil::SecondsToTimeString(leftSeconds));
}

// The character.

void NpcSkinConversionSpecialOfferWindow::StartCharacterLoading() {
    // Cancels a loading begun by an earlier Load, so that its character does not turn up in this
    // showing.
    KillCharacterLoading();
    if (_skins.empty()) return;  // an offer without a character skin has no one to show
    // AnimateShow creates the same object if it gets there first. Both places check, so loading
    // and rendering share one BorrowedCharacter.
    if (!_character) _character = Core::MakeShared<BorrowedCharacter>("NpcSkinOfferCharacter");
    BorrowedCharacter::Look look;
    // The first skin decides which NPC is shown, and all the offered skins are put on that one
    // character.
    look.npcId = _skins.front()->npc;
    look.defaultsNpcId = DefaultsNpcId;
    look.skins = _skins;
    look.scale = _characterScale;
    look.rotation = CharacterRotation;
    look.emotion = Emotion;
    BorrowedCharacter::Steps steps;
    steps.waitForOpening = Core::Ref<BaseWindow>(this);
    steps.owner = Core::Ref<INpcOwner>(this);
    // The reference may be empty. The flag is set even then, but hiding the others needs a
    // character to compare them with.
    steps.onShown = Core::Callback<void(Core::Ref<SceneCharacter>)>(this, [this](Core::Ref<SceneCharacter> shown) {
        _characterLoaded = true;
        if (shown) HideOtherCharacters(*shown);
    });
    _character->Start(_characterPoint, std::move(look), std::move(steps));
}

void NpcSkinConversionSpecialOfferWindow::KillCharacterLoading() {
    // Only the loading is stopped; the object stays for the next showing.
    if (_character) _character->Cancel();
}

Core::Ref<SceneCharacter> NpcSkinConversionSpecialOfferWindow::Character() const {
    return _character ? _character->Character() : Core::Ref<SceneCharacter>();
}

void NpcSkinConversionSpecialOfferWindow::HideOtherCharacters(const SceneCharacter& shown) {
    // The character camera draws every character on its layer: one that a screen under the window
    // shows (the wardrobe's) would stand beside ours in the projection.
    auto storage = NpcsStorage::Instance();
    auto npcs = NpcLibrary::Instance();
    if (!storage || !npcs) return;
    // Goes through every known NPC and every instance of it in the storage, because the character
    // in the way may be of any kind, even another instance of ours.
    for (const auto& npc : npcs->EnumerateItems())
        for (const auto& character : storage->GetAllInstances(npc->id))
            if (character && character.Get() != &shown && character->GetNode().ActiveInHierarchy() &&
                character->GetNode().Layer() == shown.GetNode().Layer()) {
                // Only characters active at this moment are hidden and remembered. One that its
                // own screen had already switched off stays out of the list, so
                // ShowOtherCharacters will not switch it on by mistake.
                character->GetNode().SetActive(false);
                _hiddenCharacters.push_back(Core::Ref<Stage::Node>(&character->GetNode()));
            }
}

void NpcSkinConversionSpecialOfferWindow::ShowOtherCharacters() {
    // The list is emptied before the nodes are switched on, so a second call finds nothing to do.
    // Nodes that have gone in the meantime are skipped.
    for (auto& node : std::exchange(_hiddenCharacters, {}))
        if (node) node->SetActive(true);
}

// Can be reached several times for one showing, from AnimateHide, ClearOnDestroy and OnDestroy.
// _character itself is kept, so the next Load can use it again.
void NpcSkinConversionSpecialOfferWindow::ReleaseCharacterAndRender() {
    KillCharacterLoading();
    ShowOtherCharacters();
    _characterLoaded = false;
    // A lease still on its way when the window hid goes back by itself when it comes.
    if (_character) _character->Release();
}

// Show and hide.

void NpcSkinConversionSpecialOfferWindow::ReloadContent() {
    // May run for a window that already has its listeners; AttachListeners removes them first, so
    // a click is still handled once.
    AttachListeners();
    OfferWindow::ReloadContent();
}

void NpcSkinConversionSpecialOfferWindow::AnimateShow(Core::Callback<void()> onDone) {
    if (!_character) _character = Core::MakeShared<BorrowedCharacter>("NpcSkinOfferCharacter");
    // Rendering starts before the base animation, so the projection has its source while the
    // window comes in. The check keeps a repeated show from starting it twice.
    if (!_character->IsRendering()) _character->RenderInto(_characterProjection);
    OfferWindow::AnimateShow(std::move(onDone));
}

void NpcSkinConversionSpecialOfferWindow::AnimateHide(Core::Callback<void()> onDone) {
    // The character stays until the base animation has ended, or it would vanish from a window
    // still in view. The caller's onDone comes last, when the character has been given back.
    OfferWindow::AnimateHide(Core::Callback<void()>(this, [this, onDone] {
        ReleaseCharacterAndRender();
        if (onDone) onDone();
    }));
}

void NpcSkinConversionSpecialOfferWindow::OnUpdate() {
    if (_character) _character->FollowScreen();
    OfferWindow::OnUpdate();
}

void NpcSkinConversionSpecialOfferWindow::OnLateUpdate() {
    if (_character) _character->Follow();
}

void NpcSkinConversionSpecialOfferWindow::OnEnable() {
    OfferWindow::OnEnable();
    if (_character) {
        // The stand is moved to its place before the character is shown; the other order could
        // show it at the old place.
        _character->Follow();
        _character->SetShown(true);
    }
}

void NpcSkinConversionSpecialOfferWindow::OnDisable() {
    if (_character) _character->SetShown(false);
    OfferWindow::OnDisable();
}

void NpcSkinConversionSpecialOfferWindow::OnDestroy() {
    // The borrowed character goes back to the store before its stand goes, or it would go too.
    ReleaseCharacterAndRender();
    OfferWindow::OnDestroy();
}

// Listeners.

void NpcSkinConversionSpecialOfferWindow::AttachListeners() {
    // Removing everything first leaves one handler per button, however often this is called. With
    // two, one click would start two purchases or adverts.
    DetachListeners();
    OfferWindow::AttachListeners();
    if (IsAdsOffer()) {
        if (_watchAdsButton)
            _watchAdsButton->AddClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnWatchAdsClick);
    } else if (_buyButton) {
        _buyButton->AddClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnBuyClick);
    }
    if (_leftArrBtn) _leftArrBtn->AddClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnLeftArrClick);
    if (_rightArrBtn) _rightArrBtn->AddClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnRightArrClick);
}

void NpcSkinConversionSpecialOfferWindow::DetachListeners() {
    // Both action buttons are cleared without asking IsAdsOffer, since the offer may have changed
    // since the listeners were added.
    if (_buyButton) _buyButton->RemoveClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnBuyClick);
    if (_watchAdsButton)
        _watchAdsButton->RemoveClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnWatchAdsClick);
    if (_leftArrBtn) _leftArrBtn->RemoveClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnLeftArrClick);
    if (_rightArrBtn) _rightArrBtn->RemoveClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnRightArrClick);
    OfferWindow::DetachListeners();
}

void NpcSkinConversionSpecialOfferWindow::OnLeftArrClick(Core::Ref<BaseButton>) { Scroll(-1); }

void NpcSkinConversionSpecialOfferWindow::OnRightArrClick(Core::Ref<BaseButton>) { Scroll(1); }

void NpcSkinConversionSpecialOfferWindow::Scroll(float direction) {
    if (!_scrollRect) return;
    // With 4 skins the step is 0.25: a press to the right at 0.9 gives 1.15, which the clamp turns
    // into 1, the right end. A step of 0 leaves the strip where it is.
    const float position = _scrollRect->HorizontalNormalizedPosition() + _scrollStep * direction;
    _scrollRect->SetHorizontalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

// The store purchase (type 16).

void NpcSkinConversionSpecialOfferWindow::OnBuyClick(Core::Ref<BaseButton>) {
    if (MainBankItem()) Buy(MainBankItem());
}

void NpcSkinConversionSpecialOfferWindow::OnPurchaseLock() {
    // The frame's close button and every close request wait with the base.
    if (_buyButton) _buyButton->RemoveClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnBuyClick);
}

void NpcSkinConversionSpecialOfferWindow::OnPurchaseUnlock() {
    if (_buyButton) {
        // AttachListeners may have added the handler while the purchase ran, so it is removed
        // before being added again.
        _buyButton->RemoveClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnBuyClick);
        _buyButton->AddClickListener(this, &NpcSkinConversionSpecialOfferWindow::OnBuyClick);
    }
}

void NpcSkinConversionSpecialOfferWindow::OnPurchaseGranting(const Core::Shared<BankLibItem>& bank,
                                                             const PurchasingResult&) {
    // Recorded before the goods are credited, so the offer's purchase goes into the same save.
    if (auto* offer = OfferAs<NpcSkinConversionSpecialOfferController>()) offer->OnBought(bank->id);
}

void NpcSkinConversionSpecialOfferWindow::OnPurchased(const Core::Shared<BankLibItem>&, const PurchasingResult&,
                                                      const Drops&) {
    // The flow has credited the goods and put the skins on; the overlay only presents them.
    ShowReward({});
}

// An empty logType means the goods are already credited, as after a store purchase; any other
// value, such as BuyAdsType, means they still have to be given.
void NpcSkinConversionSpecialOfferWindow::ShowReward(const std::string& logType) {
    auto hud = GameUIController::Instance();
    const bool credited = logType.empty();
    // Taken out before the window closes, so that the overlay runs it when the player is done
    // there.
    auto onClose = TakeCloseCallback();
    const auto title = MainBankItem() ? MainBankItem()->TextLocale(RewardTitle) : std::string();
    if (hud) {
        // Fake only presents goods that were credited before; All lets the overlay give them as
        // well. Swapping the two would give store goods twice and advert rewards not at all.
        hud->ShowRewardOverlay(_dropData, std::move(onClose), credited ? DropManagement::Fake : DropManagement::All,
                               title, true, true, true);
    } else {
        Core::Debug::LogError("NpcSkinConversionSpecialOfferWindow: no HUD to present the reward");
        // With no overlay to give the advert's reward it is applied here, or the player would have
        // watched for nothing.
        if (!credited) _dropData.ApplyRealDrops(true);
        if (onClose) onClose();
    }
    // After a purchase the flow still has to unlock the window: it closes once it has.
    if (credited)
        CloseAfterPurchase();
    else
        Close();
}

// The rewarded advert (type 23).

void NpcSkinConversionSpecialOfferWindow::OnWatchAdsClick(Core::Ref<BaseButton>) {
    // The connection is checked first, so an offline player is told about the connection and not
    // that there are no adverts.
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        GameWindowManager::OpenInternetAlertWindow({}, false);
        return;
    }
    auto player = Player::Instance();
    // Without a player the controller is empty, which ends in the same window as having no advert
    // to show.
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    if (!ads || !ads->CanShowAdsNow(EAdsPlace::Npc_skin_ads, true)) {
        GameWindowManager::OpenNoAdsWindow(EAdsPlace::Npc_skin_ads, {}, false, {});
        return;
    }
    LockInteraction();
    DetachListeners();
    // Set before ShowAd, because OnCompletedShowAd ignores every answer while it is false,
    // including one that comes during the call itself.
    _adsRunning = true;
    const Drops reward(MainBankItem()->drop);
    ads->ShowAd(EAdsPlace::Npc_skin_ads, &reward,
                GameAdsController::ShowAdCallback(this, &NpcSkinConversionSpecialOfferWindow::OnCompletedShowAd));
}

void NpcSkinConversionSpecialOfferWindow::OnCompletedShowAd(ShowAdResult result) {
    // Drops an answer that comes after a final one was handled or after ClearOnDestroy.
    if (!_adsRunning) return;
    switch (result.Status) {
        case EAdStatus::Failed:
        case EAdStatus::Skipped:
            // No reward was earned: the window is unlocked and gets its listeners back, so the
            // player can try again.
            _adsRunning = false;
            AllowInteraction();
            AttachListeners();
            return;
        case EAdStatus::Watched: {
            // Cleared before anything is given, so a second Watched status cannot give the reward
            // again.
            _adsRunning = false;
            const auto bank = MainBankItem();
            GameAnalyticsController::LogEvent(DropChangedMetaData(Offer()->PlaceForLogging, BuyAdsType,
                                                                  static_cast<std::int16_t>(bank->type),
                                                                  EBroadcastChannel::Default, bank->drop, bank->id));
            // The offer is recorded as bought before the reward is given, the same order as in
            // OnPurchaseGranting.
            if (auto* offer = OfferAs<NpcSkinConversionSpecialOfferController>()) offer->OnBought(bank->id);
            AllowInteraction();
            // The listeners stay off here, unlike after a failed advert, because ShowReward closes
            // the window.
            ShowReward(BuyAdsType);
            return;
        }
        default:
            return;  // not final: the window stays locked until a final status comes
    }
}

void NpcSkinConversionSpecialOfferWindow::ClearOnDestroy(bool restart) {
    ReleaseCharacterAndRender();
    DestroyCellsAndTiles();
    // An advert may still be running; its late answer is then ignored instead of acting on a
    // cleared window.
    _adsRunning = false;
    OfferWindow::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
