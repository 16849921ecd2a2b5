/*
 * Shows an offer whose store pack centres on a decor and carries its purchase through to the
 * reward. Load binds the offer, keeps the pack's goods in _dropData and, on a window not yet
 * prepared, requests the art and lays out the content; a reused window does that again in
 * ReloadContent. LayOutContent picks the layout, the decor image and the buy button in use, so it
 * has to run before the texts, listeners and dimming that work on those choices. Showing starts a
 * self-repeating particle sequence and a routine per active animator, and hiding stops both. A buy
 * click dims the decor, and the purchase hooks then restore it on failure, or settle the goods,
 * hand on the decor and close.
 */
#include "offers/ui/windows/SpecialOfferWindow.h"

#include <algorithm>
#include <utility>

#include "base/Random.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/RecordSprites.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "library/records/shop/BankTypeLibItem.h"
#include "library/rewards/DropItem.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/FirstPaySpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "player/Player.h"
#include "player/controllers/DecorController.h"
#include "shell/flights/GameHudDropController.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(SpecialOfferWindow);

namespace {

using Tw = Core::DebugTweenShortcutExtensions;

constexpr int HardCurrencyId = 2;
constexpr const char* SmallPictureSuffix = "_preview_small.png";
constexpr const char* BigPictureSuffix = "_preview_big.png";
/// The decor art's own picture of a variant, when it has no picture of the layout's size.
constexpr const char* PreviewSuffix = "_preview.png";
// The state HandOnDecor gives to a bought decor that was still locked.
constexpr const char* UnlockedDecorState = "Var_1";
constexpr float ShowFadeSeconds = 0.4f;
constexpr float ParticleScaleSeconds = 0.5f;
constexpr float RestoreSeconds = 0.7f;
// The wait, in seconds, before the next draw when the drawn particle system was still playing and
// so was not restarted.
constexpr float PlayingParticleDelay = 1;
constexpr float MinParticleDelay = 1;
constexpr float MaxParticleDelay = 4;
constexpr float MinAnimationPause = 1.5f;
constexpr float MaxAnimationPause = 5;
// The offer type's displayVariant that swaps the single buy button for the group of a buy and a
// cancel button.
constexpr int DisplayVariantWithGroup = 1;

// Scales one random value into the range: with 1 and 4, a value of 0.5 gives 1 + 3 * 0.5 = 2.5.
float Between(float min, float max) { return min + (max - min) * Core::Random::Value(); }

// Names a tween for the debug shortcuts: "ShowElements" and 2 give
// "SpecialOfferWindow::ShowElements 2".
std::string OfferTag(const char* step, int n) {
    return std::string("SpecialOfferWindow::") + step + " " + std::to_string(n);
}

}  // namespace

void SpecialOfferWindow::Bind(Core::Fields& fields) {
    OfferWindow::Bind(fields);
    FIELDS(fields, _buyButton, _title, _descriptionLabel, _uniqItemDescription, _coinsCount, _timer, _boostPanel,
           _uniqItemImg, _coinTransform, _boostItem, _outDecorTransform, _actionPicture, _moneyPanel, _buttonsGroup,
           _fullContent, _onlyDecorContent, _uniqItemBigImg, _uniqItemBigDescription, _buyGroupButton,
           _closeGroupButton);
    // The layout, the art and the texts use these four without a null check, so a template must
    // supply them.
    REQUIRED(fields, _buyButton, _boostPanel, _boostItem, _actionPicture);
}

int SpecialOfferWindow::DrawIntervalParticle(int count) {
    // With no particle systems there is nothing to draw, and StartIntervalParticles takes the
    // negative index as its signal to stop.
    if (count <= 0) return -1;
    // Uniform in [0, count - 2]: the last of two or more is never drawn, one alone always is.
    return Core::Random::Range(0, std::max(1, count - 1));
}

std::string SpecialOfferWindow::CountdownText(std::int32_t leftSeconds) {
    // An offer past its end has negative time left; the clamp makes -5 read the same as 0.
    return Utils::TimeUtil::GetHoursAndMinutesText(std::max(0, leftSeconds));
}

bool SpecialOfferWindow::Load(BankType offerType, Core::Callback<void()> onClose) {
    // An offer of another kind is turned away before anything is bound or logged.
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    if (!offers || !offers->GetOffer<FirstPaySpecialOfferController>(offerType)) return false;
    if (!BindOffer(offerType) || !OfferAs<FirstPaySpecialOfferController>()) return false;
    // A sequence left from an earlier showing would go on replaying particles beside the ones this
    // showing starts.
    for (auto& sequence : _sequences) sequence.Kill();
    _sequences.clear();
    KeepCloseCallback(std::move(onClose));
    _bankLibItem = MainBankItem();
    _dropData = Drops(_bankLibItem->drop);
    // A prepared window gets its art and layout from ReloadContent instead, so doing it here as
    // well would request the art twice for one showing.
    if (!IsPrepared()) {
        RequestArt(_bankLibItem);
        LayOutContent();
    }
    SetTexts();
    // The particles are taken from the image the layout chose, so this has to follow
    // LayOutContent. They are kept because HideElementsPartially and ShowElements scale them while
    // the image itself fades.
    _uniqItemImgParticles = _shownDecorImg
                                ? _shownDecorImg->GetNode().GetComponentsInChildren<Stage::ParticleSystem>(true)
                                : std::vector<Core::Ref<Stage::ParticleSystem>>{};
    // Decor skins that fly out of the HUD controller land on this node.
    if (auto flights = GameHudDropController::Instance())
        if (_outDecorTransform) flights->RegisterReceiver(DropItem::DECOR_SKIN, _outDecorTransform);
    // The picture starts transparent and stays so until ContinueShow fades it in, once the art has
    // been built.
    _actionPicture->SetAlpha(0);
    ResetCountdown();
    ShowElements(false);
    UpdateCountdown();
    return true;
}

// The layout comes before the base preparation because it decides which button _buyButton refers
// to.
void SpecialOfferWindow::PrepareContent() {
    LayOutContent();
    SetTexts();
    OfferWindow::PrepareContent();
}

void SpecialOfferWindow::ReloadContent() {
    // The last closing took the art away: every showing asks for it again.
    RequestArt(_bankLibItem);
    LayOutContent();
    SetTexts();
    // A reused window is not prepared again: its buttons are wired here.
    AttachListeners();
    OfferWindow::ReloadContent();
}

// The art.

void SpecialOfferWindow::BuildArt() {
    // Both pieces are created under the action picture, which is why its alpha fades them together
    // and DestroyArt can clear them by removing its children.
    auto actionPicture = _actionPicture->NodeRef();
    if (auto back = CreateArtPiece("Back", actionPicture)) {
        _back = back->GetComponent<Stage::Animator>();
        // The search starts at the back piece itself, and ContinueShow later skips the animators
        // whose objects are not active.
        _intervalAnims = back->GetComponentsInChildren<Stage::Animator>(true);
    } else {
        // The window still works without this piece: _intervalAnims stays empty and no animation
        // routine starts.
        Core::Debug::LogWarning("Animator is not found on 'Back' object from " + OfferFactory()->Name());
    }
    if (auto front = CreateArtPiece("Front", actionPicture)) {
        _front = front->GetComponent<Stage::Animator>();
        _intervalParticles = front->GetComponentsInChildren<Stage::ParticleSystem>(true);
    }
}

// Drops the references along with the nodes, so a later showing cannot replay particles or
// animators of art that is gone.
void SpecialOfferWindow::DestroyArt() {
    if (_actionPicture)
        for (std::size_t i = _actionPicture->GetNode().ChildCount(); i-- > 0;)
            if (auto child = _actionPicture->GetNode().Child(i)) child->Destroy();
    _intervalParticles.clear();
    _intervalAnims.clear();
    _back = {};
    _front = {};
}

// The content.

void SpecialOfferWindow::LayOutContent() {
    // Without a bound pack there are no goods to lay out.
    if (!_bankLibItem) return;
    const auto hard = _dropData.GetMoneyDropByCurrencyId(HardCurrencyId);
    const int hardCount = hard ? hard->value : 0;
    // The full layout is the starting point and the last branch below overrides it. Boosts and
    // hard currency alone decide: a pack with 2 boosts and no currency stays full with the money
    // panel hidden, one with 100 currency and no boosts stays full with its tiles hidden, and one
    // with neither shows the big decor.
    _layout = ELayout::Full;
    _shownDecorImg = _uniqItemImg;
    _shownDecorDescription = _uniqItemDescription;
    SetShown(_fullContent, true);
    SetShown(_onlyDecorContent, false);
    SetShown(_moneyPanel, hardCount > 0);
    if (!_dropData.boosts.empty()) {
        LayOutBoosts();
        _decorSuffix = SmallPictureSuffix;
    } else if (hardCount > 0) {
        // Tiles may remain from an earlier layout. They are hidden rather than destroyed, so the
        // infinite lives tile can be taken up again below.
        for (auto& tile : _boostItems) SetShown(tile, false);
        _decorSuffix = SmallPictureSuffix;
    } else {
        _layout = ELayout::OnlyDecor;
        SetShown(_fullContent, false);
        SetShown(_onlyDecorContent, true);
        _shownDecorImg = _uniqItemBigImg;
        _shownDecorDescription = _uniqItemBigDescription;
        _decorSuffix = BigPictureSuffix;
    }
    if (hardCount > 0) SetText(_coinsCount, std::to_string(hardCount));
    // This comes after the branches because they destroy or hide the old tiles. With 2 boosts at
    // positions 0 and 1, the lives tile takes position 2.
    if (_dropData.infiniteLives && _dropData.infiniteLives->value > 0)
        AddInfiniteLivesTile(_dropData.boosts.size(), _dropData.infiniteLives->value);
    // The request needs both the image and the suffix chosen above.
    RequestDecorPicture();
    ApplyDisplayVariant();
}

// Rebuilds the tiles from nothing, including an infinite lives tile from an earlier layout, so
// that positions 0 to n - 1 match the n boosts of the pack.
void SpecialOfferWindow::LayOutBoosts() {
    for (auto& tile : _boostItems)
        if (tile) tile->Destroy();
    _boostItems.clear();
    auto assets = GameAssetsController::Instance();
    for (const auto& boost : _dropData.boosts) {
        auto tile = _boostItem->Clone(_boostPanel);
        // A clone is switched on explicitly, so the template itself may stay inactive in the
        // panel.
        tile->SetActive(true);
        if (auto image = tile->GetComponentInChildren<Stage::Image>(true)) {
            auto sprite = assets ? assets->GetUiBoostSprite(boost->id, true) : Core::Shared<Stage::Sprite>();
            // If no sprite is found, the tile keeps the picture of the template.
            if (sprite) image->SetSprite(sprite->Name());
        }
        if (auto label = tile->GetComponentInChildren<Stage::Text>(true))
            label->SetText("x" + std::to_string(boost->value));
        _boostItems.push_back(tile);
    }
}

// Returns the tile at the position, or clones a new one and appends it. The new tile lands on the
// asked position only when that equals the current size, which is how the infinite lives tile
// follows the boosts.
Core::Ref<Stage::Node> SpecialOfferWindow::TileAt(std::size_t position) {
    if (position < _boostItems.size() && _boostItems[position]) return _boostItems[position];
    auto tile = _boostItem->Clone(_boostPanel);
    _boostItems.push_back(tile);
    return tile;
}

void SpecialOfferWindow::AddInfiniteLivesTile(std::size_t position, int minutes) {
    // A second preparation reuses the tile after the boosts instead of adding another.
    auto tile = TileAt(position);
    // A reused tile may have been hidden by the branch for a pack without boosts.
    tile->SetActive(true);
    auto assets = GameAssetsController::Instance();
    const auto& mainUi = assets ? assets->MainUi() : Core::Shared<IAssetFactory>();
    if (auto image = tile->GetComponentInChildren<Stage::Image>(true))
        if (auto sprite = mainUi ? mainUi->GetSprite("ico_unlimited_heart", true) : Core::Shared<Stage::Sprite>())
            image->SetSprite(sprite->Name());
    if (auto label = tile->GetComponentInChildren<Stage::Text>(true))
        label->SetText(Utils::TimeUtil::GetHoursOrMinutesText(minutes));
}

// Resolves the pack's skins to their records and asks for a picture of the first one only. A
// missing library, decor or bundle ends the attempt and leaves the image as it was.
void SpecialOfferWindow::RequestDecorPicture() {
    _skinLibItems.clear();
    auto skins = DecorSkinLibrary::Instance();
    if (!skins) return;
    for (const auto& skin : _dropData.decorSkins)
        if (auto item = skins->GetItem(skin->id)) _skinLibItems.push_back(item);
    if (_skinLibItems.empty()) return;
    const auto& first = _skinLibItems.front();
    auto decors = DecorLibrary::Instance();
    auto decor = decors ? decors->GetItem(first->decorId) : Core::Shared<DecorLibItem>();
    auto bundles = BundleLibrary::Instance();
    auto bundle = bundles ? bundles->GetItem(first->bundleId) : Core::Shared<BundleLibItem>();
    if (!decor || !bundle) return;
    // The suffix is appended to this path: a systemId of "red" in the small layout asks for the
    // decor's asset path followed by "/red_preview_small.png".
    const auto path = decor->AssetPath() + "/" + first->systemId;
    auto target = _shownDecorImg;
    // The image is captured by value, so a picture that arrives late goes to the image it was
    // requested for, even if a new layout has since chosen the other one.
    auto apply = [target](Core::Shared<Stage::Sprite> sprite) {
        if (sprite && target) target->SetSprite(sprite->Name());
    };
    // The layout's own size of picture, else the variant's preview that every decor has.
    RecordSprites::Load(
        *bundle, path + _decorSuffix, {},
        RecordSprites::SpriteCallback(this, [this, bundle, path, apply](Core::Shared<Stage::Sprite> sprite) {
            if (sprite) return apply(sprite);
            RecordSprites::Load(*bundle, path + PreviewSuffix, {}, RecordSprites::SpriteCallback(this, apply));
        }));
}

// Chooses between the single buy button and the button group, and points _buyButton at the one in
// use so that the texts, locking and listeners need not know which it is.
void SpecialOfferWindow::ApplyDisplayVariant() {
    const auto& typeItem = Offer() ? Offer()->TypeItem() : Core::Shared<BankTypeLibItem>();
    const bool group = typeItem && typeItem->displayVariant == DisplayVariantWithGroup && _buyGroupButton;
    SetShown(_buttonsGroup, group);
    // The template's own button is remembered once, before _buyButton is reassigned below.
    // Otherwise a switch to the group would lose it and a later offer could not switch back.
    if (!_singleBuyButton) _singleBuyButton = _buyButton;
    SetShown(_singleBuyButton ? _singleBuyButton->NodeRef() : Core::Ref<Stage::Node>(), !group);
    _buyButton = group ? _buyGroupButton : _singleBuyButton;
    // The group brings its own cancel button, so the frame's close button is hidden while the
    // group is shown.
    if (auto dummy = Dummy(); dummy && dummy->closeButton) dummy->closeButton->GetNode().SetActive(!group);
}

void SpecialOfferWindow::SetTexts() {
    if (!_bankLibItem) return;
    const auto& texts = Locale().specialOffer;
    SetText(_descriptionLabel, texts.description);
    // The price goes to the button ApplyDisplayVariant chose, so the layout must be done first.
    _buyButton->SetText(AppPurchasingUtil::GetStoreLocalizedPrice(*_bankLibItem));
    if (_closeGroupButton) _closeGroupButton->SetText(texts.cancel);
    SetText(_title, texts.title);
    SetTitle(texts.title);
    // The caption under the decor is the title of the store pack, written to the label of the
    // current layout.
    SetText(_shownDecorDescription, _bankLibItem->title);
}

// The countdown.

void SpecialOfferWindow::WriteCountdown(std::int32_t leftSeconds) { SetText(_timer, CountdownText(leftSeconds)); }

// Showing and hiding.

void SpecialOfferWindow::AnimateShow(Core::Callback<void()> onDone) {
    OfferWindow::AnimateShow(std::move(onDone));
    WhenArtBuilt(Core::Callback<void()>(this, [this] { ContinueShow(); }));
}

// Runs once the art exists, because the lists of particles and animators are filled by BuildArt.
void SpecialOfferWindow::ContinueShow() {
    Tw::DOFadeDbg(_actionPicture, OfferTag("AnimateShow", 1), 1, ShowFadeSeconds);
    StartIntervalParticles();
    for (const auto& animator : _intervalAnims) {
        if (!animator) continue;
        if (animator->GetNode().ActiveInHierarchy())
            StartRoutine(IntervalAnimation(animator));
        else
            Core::Debug::LogError("SpecialOfferWindow: the animated object " + animator->GetNode().Name() +
                                  " is not active");
    }
}

// Plays one drawn system and schedules itself again, so the chain goes on until a sequence is
// killed or there is nothing to draw. A system that was idle is played and followed by a wait of 1
// to 4 seconds; one still playing is left alone and the next draw comes after 1 second.
void SpecialOfferWindow::StartIntervalParticles() {
    const int drawn = DrawIntervalParticle(static_cast<int>(_intervalParticles.size()));
    if (drawn < 0) return;
    auto system = _intervalParticles[static_cast<std::size_t>(drawn)];
    if (!system) return;
    float delay = PlayingParticleDelay;
    if (!system->IsPlaying()) {
        system->Play();
        delay = Between(MinParticleDelay, MaxParticleDelay);
    }
    auto sequence = Stage::Sequence(this);
    sequence.AppendInterval(delay).AppendCallback([this] { StartIntervalParticles(); }).SetIgnoreTimeScale(true);
    // The sequence calls back into this window, so it is kept where Load, AnimateHide and
    // ClearOnDestroy can kill it.
    _sequences.push_back(sequence);
}

// Replays the "Show" state after pauses of 1.5 to 5 seconds, with a new pause drawn each round.
Core::Routine SpecialOfferWindow::IntervalAnimation(Core::Ref<Stage::Animator> animator) {
    while (true) {
        co_await Core::WaitSeconds{Between(MinAnimationPause, MaxAnimationPause)};
        // Checked after the wait, since the art may have been destroyed meanwhile. An animator
        // without the state ends its routine for good.
        if (!animator || !animator->HasState("Show")) co_return;
        animator->Play("Show", 0, 0);
    }
}

void SpecialOfferWindow::AnimateHide(Core::Callback<void()> onDone) {
    OfferWindow::AnimateHide(std::move(onDone));
    for (auto& sequence : _sequences) sequence.Kill();
    _sequences.clear();
    // Ends the IntervalAnimation loops, which have no other stop while their animators live.
    StopAllRoutines();
}

// Fades the decor image and its description to the given alpha over the given time, while the
// particles shrink to nothing in their own fixed 0.5 seconds. The counter runs on across all
// tweens: with two particle systems the image gets number 3 and the description number 4.
void SpecialOfferWindow::HideElementsPartially(float hidePartValue, float hidingTime) {
    int n = 0;
    for (const auto& particles : _uniqItemImgParticles)
        if (particles)
            Tw::DOScaleDbg(particles->NodeRef(), OfferTag("HideElementsPartially", ++n), 0.0f, ParticleScaleSeconds);
    if (_shownDecorImg)
        Tw::DOFadeDbg(_shownDecorImg, OfferTag("HideElementsPartially", ++n), hidePartValue, hidingTime);
    if (_shownDecorDescription)
        Tw::DOFadeDbg(Core::Ref<Stage::Graphic>(_shownDecorDescription), OfferTag("HideElementsPartially", ++n),
                      hidePartValue, hidingTime);
}

// Brings back everything HideElementsPartially dims: particles to full scale, image and
// description to full alpha. The flag is not used, so both values do the same.
void SpecialOfferWindow::ShowElements(bool) {
    int n = 0;
    for (const auto& particles : _uniqItemImgParticles)
        if (particles) Tw::DOScaleDbg(particles->NodeRef(), OfferTag("ShowElements", ++n), 1.0f, ParticleScaleSeconds);
    if (_shownDecorImg) Tw::DOFadeDbg(_shownDecorImg, OfferTag("ShowElements", ++n), 1, RestoreSeconds);
    if (_shownDecorDescription)
        Tw::DOFadeDbg(Core::Ref<Stage::Graphic>(_shownDecorDescription), OfferTag("ShowElements", ++n), 1,
                      RestoreSeconds);
}

// The buttons.

void SpecialOfferWindow::AttachListeners() {
    // Detaching first keeps a repeated call from wiring a handler twice, which would start a
    // purchase twice on one click.
    DetachListeners();
    _buyButton->AddClickListener(this, &SpecialOfferWindow::OnBuyClick);
    if (_closeGroupButton) _closeGroupButton->AddClickListener(this, &SpecialOfferWindow::OnCloseBtnClick);
    _listening = true;
    OfferWindow::AttachListeners();
}

void SpecialOfferWindow::DetachListeners() {
    if (_listening) {
        _buyButton->RemoveClickListener(this, &SpecialOfferWindow::OnBuyClick);
        // The layout may have moved _buyButton to the other button since the handlers were
        // attached, so the handler is removed from both possible buttons.
        if (_singleBuyButton) _singleBuyButton->RemoveClickListener(this, &SpecialOfferWindow::OnBuyClick);
        if (_buyGroupButton) _buyGroupButton->RemoveClickListener(this, &SpecialOfferWindow::OnBuyClick);
        if (_closeGroupButton) _closeGroupButton->RemoveClickListener(this, &SpecialOfferWindow::OnCloseBtnClick);
    }
    _listening = false;
    OfferWindow::DetachListeners();
}

// The cancel button of the group is locked too, so the window cannot be closed from there during a
// purchase.
void SpecialOfferWindow::Lock() {
    _buyButton->Lock();
    if (_closeGroupButton) _closeGroupButton->Lock();
    LockInteraction();
}

void SpecialOfferWindow::Unlock() {
    _buyButton->Unlock();
    if (_closeGroupButton) _closeGroupButton->Unlock();
    AllowInteraction();
}

void SpecialOfferWindow::OnCloseBtnClick(Core::Ref<BaseButton>) { Close(); }

void SpecialOfferWindow::OnBuyClick(Core::Ref<BaseButton>) {
    if (!_bankLibItem) return;
    // The decor is dimmed before the purchase starts. If it does not start, it is restored at
    // once; if it starts and fails later, OnPurchaseFailed restores it.
    HideElementsPartially(BuyDimAlpha, BuyDimSeconds);
    if (Buy(_bankLibItem, _dropData) != PurchaseFlow::EStart::Started) ShowElements(false);
}

// The purchase.

PurchaseFlow::Settings SpecialOfferWindow::PurchaseSettings() const {
    auto settings = OfferWindow::PurchaseSettings();
    settings.alertOnError = false;
    // The goods are granted in the animated form, and OnPurchased then settles the counters
    // through SettleGrant.
    settings.grant = PurchaseFlow::EGrant::Animated;
    return settings;
}

void SpecialOfferWindow::OnPurchaseLock() { Lock(); }

void SpecialOfferWindow::OnPurchaseUnlock() { Unlock(); }

void SpecialOfferWindow::OnPurchaseFailed(const PurchasingResult&) { ShowElements(false); }

void SpecialOfferWindow::OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult&) {
    if (auto* offer = OfferAs<FirstPaySpecialOfferController>())
        offer->OnBought(bank->id, Utils::TimeUtil::GetTimestamp());
}

void SpecialOfferWindow::OnPurchased(const Core::Shared<BankLibItem>&, const PurchasingResult&, const Drops& goods) {
    // The same transaction id goes to the settling of the goods and to the decor reward.
    const auto transaction = Purchase().TransactionId();
    // The counters follow the grant: the goods fly to the HUD, the decor to its receiver.
    std::vector<glm::vec3> from;
    for (const auto& item : GameHudDropController::FlyingItems(goods)) {
        (void)item;
        from.push_back(FlightStartOf(_buyButton->NodeRef()));
    }
    // The first item starts at the coins and the others at the buy button: with three flying
    // items, one leaves from the coins and two from the button. Without a coin node all start at
    // the button.
    if (!from.empty()) from.front() = FlightStartOf(_coinTransform ? _coinTransform : _buyButton->NodeRef());
    SettleGrant(goods, transaction, std::move(from));
    HandOnDecor(transaction);
    // Closing comes last, after the goods and the decor have been handed on.
    CloseAfterPurchase();
}

bool SpecialOfferWindow::HandOnDecor(std::int32_t transactionId) {
    if (_dropData.decorSkins.empty()) return false;
    auto skins = DecorSkinLibrary::Instance();
    auto decors = DecorLibrary::Instance();
    auto skin = skins ? skins->GetItem(_dropData.decorSkins.front()->id) : Core::Shared<DecorSkinLibItem>();
    auto decor = skin && decors ? decors->GetItem(skin->decorId) : Core::Shared<DecorLibItem>();
    auto player = Player::Instance();
    if (auto decorController = player ? player->Decor() : Core::Ref<DecorController>(); decor && decorController)
        if (decorController->IsLocked(decor->scenePath))
            decorController->SetState(decor->scenePath, UnlockedDecorState);
    Drops won;
    // All the skins of the pack go into the reward, although only the first one is put into the
    // room.
    for (const auto& item : _dropData.decorSkins) won.AddDecorSkin(item->id);
    return HandOnDecorReward(
        won, Offer()->Type() == BankType::Conversion ? "action_convertion" : "action_convertion_season", transactionId);
}

// Teardown.

void SpecialOfferWindow::ClearOnDestroy(bool restart) {
    // Pending sequences would call back into a window that is being destroyed, so they go first.
    for (auto& sequence : _sequences) sequence.Kill();
    _sequences.clear();
    DestroyArt();
    for (auto& tile : _boostItems)
        if (tile) tile->Destroy();
    _boostItems.clear();
    _skinLibItems.clear();
    OfferWindow::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
