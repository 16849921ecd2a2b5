/*
 * Runs a store offer whose rewards are decor skins and character skins. Load binds the offer,
 * fills the strip from a pool of reusable items and asks for the art, which BuildArt later
 * assembles; AnimateShow then fades it in and starts the random particle and animation chains.
 * Once the window is shown, a routine scrolls the strip from its far end, and taps on items count
 * after it finishes. Each chain lives in _sequences, which loading, hiding and destroying clear. A
 * purchase sends its rewards flying from the strip before the window closes.
 */
#include "offers/ui/decorskin/DecorPlusNpcSkinSpecialOfferWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Random.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/records/characters/NpcSkinLibItem.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/DecorPlusNpcSkinSpecialOfferController.h"
#include "offers/ui/decorskin/DecorPlusNpcSkinItem.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/tween/Tweens.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(DecorPlusNpcSkinSpecialOfferWindow);

using Tweens = Core::DebugTweenShortcutExtensions;

namespace {

constexpr const char* BackArt = "Back";
constexpr const char* DecorPicture = "Decor";
constexpr const char* ShowState = "Show";

// Maps a random share onto the range: with 1 and 4, a share of 0.5 gives 1 + 0.5 * 3 = 2.5.
float RandomBetween(float from, float to) { return from + Core::Random::Value() * (to - from); }

}  // namespace

void DecorPlusNpcSkinSpecialOfferWindow::Bind(Core::Fields& fields) {
    OfferWindow::Bind(fields);
    FIELDS(fields, _buyButton, _closeGroupButton, _title, _descriptionLabel, _timer, _outDecorTransform, _actionPicture,
           _decorItem, _decorItemTemplate, _content, _itemsPanel, _scrollRect, _scrollTime, _tapAnywhereElse);
    // _items may arrive filled from the template; ItemAt clones further ones only past the end of
    // what is bound here.
    FIELDS(fields, _items, _intervalParticles);
}

Core::Ref<BaseWindow> DecorPlusNpcSkinSpecialOfferWindow::Open(Core::Callback<void()> onClose, bool useQueue) {
    return GameWindowManager::OpenOrGoOn(
        "DecorPlusNpcSkinSpecialOfferWindow",
        GameWindowManager::LoadMainUiWindow<DecorPlusNpcSkinSpecialOfferWindow>("DecorPlusNpcSkinSpecialOfferWindow"),
        useQueue, std::move(onClose), [](DecorPlusNpcSkinSpecialOfferWindow& window, Core::Callback<void()> done) {
            return window.Load(BankType::DecorPlusNpcSkin, std::move(done));
        });
}

// The steps before the same-item check run on every successful load, since a repeated showing
// still needs its new close callback, a fresh countdown and hidden art. The steps after it run
// only when the store item has changed.
bool DecorPlusNpcSkinSpecialOfferWindow::Load(BankType type, Core::Callback<void()> onClose) {
    _offerType = type;
    if (!BindOffer(type)) {
        Core::Debug::LogError("DecorPlusNpcSkinSpecialOfferWindow: no offer of type " +
                              std::to_string(static_cast<int>(type)) + " to show");
        // On failure the callback is run here and not kept, so it cannot run a second time on
        // closing.
        if (onClose) onClose();
        return false;
    }
    KillSequences();
    KeepCloseCallback(std::move(onClose));
    if (_actionPicture) {
        // A fade left from an earlier showing would compete with this one, so it is killed first.
        // The zero-length fade then keeps the art invisible until AnimateShow brings it in.
        Stage::Tweens::KillTarget(_actionPicture);
        Tweens::DOFadeDbg(_actionPicture, "DecorPlusSkinSpecialOfferController:: Load 1", 0, 0);
    }
    ResetCountdown();
    UpdateCountdown();
    if (_bankLibItem && _bankLibItem == MainBankItem()) return true;  // the art and the texts stand
    _bankLibItem = MainBankItem();
    _dropData = Drops(_bankLibItem->drop);
    RequestArt(_bankLibItem);
    // Items are reused between offers. After an offer of four rewards, one of two switches items 0
    // and 1 back on through ItemAt and leaves 2 and 3 hidden.
    for (auto& item : _items)
        if (item) item->GetNode().SetActive(false);
    FillItems();
    SetTexts();
    if (auto flights = GameHudDropController::Instance(); flights && _outDecorTransform)
        flights->RegisterReceiver(DecorSkinDropType, _outDecorTransform);
    return true;
}

// Needs _bankLibItem to be set already, as the price on the buy button is read from it.
void DecorPlusNpcSkinSpecialOfferWindow::SetTexts() {
    const auto& texts = Locale().specialOffer;
    if (_descriptionLabel) _descriptionLabel->SetText(texts.description);
    if (_buyButton) _buyButton->SetText(AppPurchasingUtil::GetStoreLocalizedPrice(*_bankLibItem));
    if (_closeGroupButton) _closeGroupButton->SetText(texts.cancel);
    if (_title) _title->SetText(texts.title);
    SetTitle(texts.title);
}

// The index moves on only for a reward that can be shown, so an empty entry or a character skin
// the library does not know leaves no gap. Two decor skins and one character skin take items 0, 1
// and 2; if the second decor entry is empty, the character skin takes item 1.
void DecorPlusNpcSkinSpecialOfferWindow::FillItems() {
    std::size_t index = 0;
    for (const auto& decor : _dropData.decorSkins)
        if (auto item = decor ? ItemAt(index++) : Core::Ref<DecorPlusNpcSkinItem>()) item->Load(decor->id);
    auto skins = NpcSkinLibrary::Instance();
    for (const auto& entry : _dropData.wardrobeSkins)
        if (auto skin = entry && skins ? skins->GetItem(entry->id) : Core::Shared<NpcSkinLibItem>())
            if (auto item = ItemAt(index++)) item->Load(skin);
}

// Grows the pool until the index exists, then switches that item on. Gives none when the template
// or the content node is missing, or when the clone has no item component; such a clone is
// destroyed so that it does not stay in the strip. New clones get their click listener later, in
// AttachListeners.
Core::Ref<DecorPlusNpcSkinItem> DecorPlusNpcSkinSpecialOfferWindow::ItemAt(std::size_t index) {
    while (_items.size() <= index) {
        if (!_decorItemTemplate || !_content) return {};
        auto node = _decorItemTemplate->Clone(_content);
        auto item = node->GetComponent<DecorPlusNpcSkinItem>();
        if (!item) {
            node->Destroy();
            return {};
        }
        _items.push_back(item);
    }
    auto item = _items[index];
    if (item) item->GetNode().SetActive(true);
    return item;
}

void DecorPlusNpcSkinSpecialOfferWindow::BuildArt() {
    // The animators belong to the art pieces destroyed below, so the list is emptied before
    // anything can return early.
    _intervalAnims.clear();
    if (!_actionPicture) return;
    auto& picture = _actionPicture->GetNode();
    // Walks a copy of the children, because destroying a child may change the node's own list
    // during the loop.
    for (const auto& child : std::vector(picture.Children().begin(), picture.Children().end()))
        if (child) child->Destroy();
    auto back = CreateArtPiece(BackArt, Core::Ref<Stage::Node>(&picture));
    // Missing animators cost only the interval animations: the warning is logged and the rest of
    // the art is still set.
    if (!back || back->GetComponentsInChildren<Stage::Animator>(true).empty())
        Core::Debug::LogWarning(std::string("Animator is not found on 'Back' object from ") +
                                (OfferFactory() ? OfferFactory()->Name() : std::string()));
    else
        _intervalAnims = back->GetComponentsInChildren<Stage::Animator>(true);
    auto decor = OfferFactory() ? OfferFactory()->GetSprite(DecorPicture) : Core::Shared<Stage::Sprite>();
    if (_decorItem && decor) _decorItem->SetSprite(decor->Name());
}

void DecorPlusNpcSkinSpecialOfferWindow::WriteCountdown(std::int32_t leftSeconds) {
    if (_timer) _timer->SetText(Utils::TimeUtil::SecondsToTimeString(leftSeconds));
}

// Show and hide.

void DecorPlusNpcSkinSpecialOfferWindow::ReloadContent() {
    AttachListeners();
    OfferWindow::ReloadContent();
}

void DecorPlusNpcSkinSpecialOfferWindow::AnimateShow(Core::Callback<void()> onDone) {
    OfferWindow::AnimateShow(std::move(onDone));
    // The far end is where OpeningScroll begins (1 - 0 = 1), so the strip does not jump when that
    // routine takes over.
    if (_scrollRect) _scrollRect->SetNormalizedPosition({1, 1});
    // Waits for the art because BuildArt is what fills _intervalAnims; started earlier, the loop
    // could find no animators. When Load kept the art, the list still stands and the chains killed
    // there start anew here.
    WhenArtBuilt(Core::Callback<void()>(this, [this] {
        if (_actionPicture)
            Tweens::DOFadeDbg(_actionPicture, "DecorPlusSkinSpecialOfferController:: AnimateShow 1", 1, ArtFadeIn);
        StartIntervalParticles();
        for (const auto& animator : _intervalAnims) StartIntervalAnimation(animator);
    }));
}

void DecorPlusNpcSkinSpecialOfferWindow::OnCompleteShowing() {
    // A scroll still running from an earlier showing would set the same position each frame, so it
    // is stopped first.
    StopRoutine(_openingScroll);
    _openingScroll = StartRoutine(OpeningScroll(static_cast<float>(Stage::Time::Now())));
}

// The position follows the time elapsed, not a count of frames. At a rate of 0.5 the scroll takes
// two seconds: after one second the share is 0.5 and both axes stand at 0.5.
Core::Routine DecorPlusNpcSkinSpecialOfferWindow::OpeningScroll(float startTime) {
    float share = 0;
    do {
        _itemsEnabled = false;
        share = std::clamp((static_cast<float>(Stage::Time::Now()) - startTime) * OpeningScrollRate, 0.0f, 1.0f);
        if (_scrollRect) _scrollRect->SetNormalizedPosition(glm::vec2(1.0f - share));
        co_await Core::WaitEndOfFrame{};
        // While the share is below 1 the next pass sets this back to false at once, so taps stay
        // ignored until the last pass leaves it true.
        _itemsEnabled = true;
    } while (share < 1.0f);
}

void DecorPlusNpcSkinSpecialOfferWindow::AnimateHide(Core::Callback<void()> onDone) {
    OfferWindow::AnimateHide(std::move(onDone));
    if (_actionPicture)
        Tweens::DOFadeDbg(_actionPicture, "DecorPlusSkinSpecialOfferController:: AnimateHide 1", 0, ArtFadeOut);
    KillSequences();
}

// Each call plays or skips one effect and schedules the next call, so the chain runs until
// KillSequences ends it. An effect that is still playing is left alone and a new draw follows
// after one second; otherwise the effect starts and the next draw comes one to four seconds later.
// An empty list or an empty entry ends the chain.
void DecorPlusNpcSkinSpecialOfferWindow::StartIntervalParticles() {
    if (_intervalParticles.empty()) return;
    // The draw leaves out the last effect of two or more; one effect is always the one.
    const int count = static_cast<int>(_intervalParticles.size());
    auto effect = _intervalParticles[static_cast<std::size_t>(Core::Random::Range(0, std::max(1, count - 1)))];
    if (!effect) return;
    float delay = ParticleRestartDelay;
    if (!effect->IsPlaying()) {
        delay = RandomBetween(ParticleMinDelay, ParticleMaxDelay);
        effect->Play();
    }
    auto next = Stage::Sequence(this);
    next.AppendInterval(delay).AppendCallback([this] { StartIntervalParticles(); });
    Keep(next);
}

void DecorPlusNpcSkinSpecialOfferWindow::StartIntervalAnimation(Core::Ref<Stage::Animator> animator) {
    if (!animator) return;
    auto next = Stage::Sequence(this);
    next.AppendInterval(RandomBetween(AnimationMinDelay, AnimationMaxDelay)).AppendCallback([this, animator] {
        // The animator may have been destroyed with its art during the delay, so it is checked
        // again. Without the state the chain for this animator ends.
        if (!animator || !animator->HasState(ShowState)) return;
        animator->Play(ShowState, 0, 0);
        StartIntervalAnimation(animator);
    });
    Keep(next);
}

// Holds the sequence so that KillSequences can reach it, and drops it on completion so that the
// list does not grow with every link of a chain. The handler captures the shared state to
// recognise its entry, as the sequence itself moves into the list.
void DecorPlusNpcSkinSpecialOfferWindow::Keep(Stage::Sequence sequence) {
    sequence.SetIgnoreTimeScale(true);  // the intervals run on real time, whatever the time scale
    sequence.OnComplete([this, state = sequence.State()] {
        std::erase_if(_sequences, [&state](const Stage::Sequence& kept) { return kept.State() == state; });
    });
    _sequences.push_back(std::move(sequence));
}

void DecorPlusNpcSkinSpecialOfferWindow::KillSequences() {
    // The member is emptied before the first kill, so a handler that touches _sequences meanwhile
    // does not alter the list being walked.
    for (auto& sequence : std::exchange(_sequences, {})) sequence.Kill();
}

// Items and bubbles.

void DecorPlusNpcSkinSpecialOfferWindow::OnItemClick(Core::Ref<BaseButton> button) {
    if (!_itemsEnabled) return;
    // Must come before listening is switched on, because hiding the bubbles also switches it off.
    HideAllBubbles();
    SetFieldsListening(true);
    if (_scrollRect) _scrollRect->StopMovement();
    _currentItem = Core::RefCast<DecorPlusNpcSkinItem>(button);
    // An item out of sight gets no bubble from this tap: InSight starts the glide instead, and a
    // later tap can show it.
    if (_currentItem && InSight(*_currentItem)) _currentItem->ShowTextBubble();
}

void DecorPlusNpcSkinSpecialOfferWindow::HideAllBubbles() {
    SetFieldsListening(false);
    for (auto& item : _items)
        if (item) item->HideTextBubble();
}

void DecorPlusNpcSkinSpecialOfferWindow::SetFieldsListening(bool listening) {
    // The guard keeps repeated calls from adding the same handlers twice.
    if (listening == _bubblesListening) return;
    _bubblesListening = listening;
    if (listening) {
        if (_tapAnywhereElse) _tapAnywhereElse->OnClick.Add(this, [this] { HideAllBubbles(); });
        if (_scrollRect) _scrollRect->OnValueChanged.Add(this, [this](glm::vec2) { HideAllBubbles(); });
    } else {
        if (_tapAnywhereElse) _tapAnywhereElse->OnClick.RemoveAll(this);
        if (_scrollRect) _scrollRect->OnValueChanged.RemoveAll(this);
    }
}

// With content width w = 1000 at x = 600, a half item h = 100 and a panel v = 400, an item at p =
// 600 has d = |600 - 400| = 200, between 100 and 300, and counts as in sight. At p = 450, d = 50
// glides by -0.1; at p = 750, d = 350 glides by 0.1.
bool DecorPlusNpcSkinSpecialOfferWindow::InSight(const DecorPlusNpcSkinItem& item) {
    auto content = RectOf(_content), panel = RectOf(_itemsPanel),
         itemRect = RectOf(Core::Ref<Stage::Node>(&item.GetNode()));
    auto itemTemplate = RectOf(_decorItemTemplate);
    // Without the measures, or with an empty content that could not be divided by, the item counts
    // as visible and its bubble shows without a glide.
    if (!content || !panel || !itemRect || !itemTemplate) return true;
    const float w = content->Size().x, x = content->AnchoredPosition().x, p = itemRect->AnchoredPosition().x;
    const float h = itemTemplate->Size().x / 2, v = panel->Size().x;
    if (w <= 0) return true;
    const float d = std::abs(p - (w - x));
    if (d < h) {
        StartGlide(-h / w);
        return false;
    }
    if (d > v - h) {
        StartGlide(h / w);
        return false;
    }
    return true;
}

void DecorPlusNpcSkinSpecialOfferWindow::StartGlide(float shift) {
    // A glide under way runs to its end: a tap meanwhile neither stops nor restarts it.
    if (_itemsScrolling || !_scrollRect) return;
    // Set before the routine starts, so that a glide finishing in its first step does not have its
    // reset overwritten.
    _itemsScrolling = true;
    _glide = StartRoutine(Glide(shift));
}

// Relies on StartGlide having checked _scrollRect. With _scrollTime at 0.5, a frame of 0.1 seconds
// adds 0.2 to t, so five such frames finish the glide; the lower bound of 0.001 avoids dividing by
// zero.
Core::Routine DecorPlusNpcSkinSpecialOfferWindow::Glide(float shift) {
    const glm::vec2 from = _scrollRect->NormalizedPosition(), to = from + glm::vec2(shift, 0);
    for (float t = 0; t < 1.0f;) {
        t = std::clamp(t + Stage::Time::Delta() / std::max(_scrollTime, 0.001f), 0.0f, 1.0f);
        _scrollRect->SetNormalizedPosition(from + (to - from) * t);
        if (t < 1.0f) co_await Core::WaitFrame{};
    }
    _scrollRect->SetNormalizedPosition(to);
    _itemsScrolling = false;
}

// Listeners.

void DecorPlusNpcSkinSpecialOfferWindow::AttachListeners() {
    // Detaching first keeps one listener per button when this runs again, and picks up items
    // cloned since the last time.
    DetachListeners();
    OfferWindow::AttachListeners();
    for (auto& item : _items)
        if (item) item->AddClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnItemClick);
    if (_buyButton) _buyButton->AddClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnBuyClick);
    if (_closeGroupButton)
        _closeGroupButton->AddClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnCloseBtnClick);
}

void DecorPlusNpcSkinSpecialOfferWindow::DetachListeners() {
    for (auto& item : _items)
        if (item) item->RemoveClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnItemClick);
    if (_buyButton) _buyButton->RemoveClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnBuyClick);
    if (_closeGroupButton)
        _closeGroupButton->RemoveClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnCloseBtnClick);
    OfferWindow::DetachListeners();
}

void DecorPlusNpcSkinSpecialOfferWindow::OnCloseBtnClick(Core::Ref<BaseButton>) { Close(); }

// The purchase.

void DecorPlusNpcSkinSpecialOfferWindow::OnBuyClick(Core::Ref<BaseButton>) {
    if (_bankLibItem) Buy(_bankLibItem);
}

PurchaseFlow::Settings DecorPlusNpcSkinSpecialOfferWindow::PurchaseSettings() const {
    auto settings = OfferWindow::PurchaseSettings();
    settings.alertOnError = false;  // a failure only unlocks the window
    settings.grant = PurchaseFlow::EGrant::Animated;
    return settings;
}

// Takes away buying and closing while the purchase runs; the strip's items keep their listeners.
void DecorPlusNpcSkinSpecialOfferWindow::OnPurchaseLock() {
    if (_buyButton) _buyButton->RemoveClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnBuyClick);
    if (_closeGroupButton)
        _closeGroupButton->RemoveClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnCloseBtnClick);
}

void DecorPlusNpcSkinSpecialOfferWindow::OnPurchaseUnlock() {
    if (_buyButton) {
        // Removed before it is added, so an unlock without a preceding lock does not leave two
        // listeners.
        _buyButton->RemoveClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnBuyClick);
        _buyButton->AddClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnBuyClick);
    }
    if (_closeGroupButton) {
        _closeGroupButton->RemoveClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnCloseBtnClick);
        _closeGroupButton->AddClickListener(this, &DecorPlusNpcSkinSpecialOfferWindow::OnCloseBtnClick);
    }
}

void DecorPlusNpcSkinSpecialOfferWindow::OnPurchaseGranting(const Core::Shared<BankLibItem>& bank,
                                                            const PurchasingResult&) {
    if (auto* offer = OfferAs<DecorPlusNpcSkinSpecialOfferController>()) offer->OnBought(bank->id);
}

void DecorPlusNpcSkinSpecialOfferWindow::OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult&,
                                                     const Drops& goods) {
    // The grant opened a drop transaction: its rewards fly to the HUD from the strip, so that the
    // counters come up to what was credited.
    const auto transaction = Purchase().TransactionId();
    // One start point per flying item, all at the strip's content: three items give three equal
    // positions.
    std::vector<glm::vec3> from(GameHudDropController::FlyingItems(goods).size(), FlightStartOf(_content));
    SettleGrant(goods, transaction, std::move(from));
    // With decor skins the close callback goes with the reward to the decor reward; without, it
    // runs once the window has closed.
    HandOnDecorReward(Drops(bank->drop), {}, transaction);
    // Comes last, since the close callback must already have been handed on if a decor reward is
    // to take it.
    CloseAfterPurchase();
}

void DecorPlusNpcSkinSpecialOfferWindow::ClearOnDestroy(bool restart) {
    KillSequences();
    StopRoutine(_openingScroll);
    StopRoutine(_glide);
    // A stopped glide never reaches its own reset, and a flag left true would block later glides.
    _itemsScrolling = false;
    // Also removes the tap and scroll handlers, which DetachListeners does not touch.
    HideAllBubbles();
    OfferWindow::ClearOnDestroy(restart);
    if (_actionPicture) Stage::Tweens::KillTarget(_actionPicture);
}

}  // namespace Quorlin::Game
