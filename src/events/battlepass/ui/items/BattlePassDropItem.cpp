/*
 * Runs one reward cell of the pass, from loading its pictures to claiming it. Load asks for
 * display rows, and their number and type settle whether the cell is a single drop, a skin or a
 * box; that kind and the claim flags then decide how the take button looks and what a tap does. A
 * tap goes through TakeItem to Collect, which records the claim, shows the reward and ends in the
 * check-mark animation, after which the cell counts itself as taken. The window is told about taps
 * that can't claim, and is locked while that last animation plays.
 */
#include "events/battlepass/ui/items/BattlePassDropItem.h"

#include <algorithm>
#include <utility>

#include "base/Random.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/items/PassColor.h"
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "framework/online/InternetChecker.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/rewards/DropItem.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "shell/flights/UIDrop.h"
#include "shell/hud/GameUIController.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/windows/Window.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassDropItem);

namespace {

using D = Core::DebugTweenShortcutExtensions;

constexpr const char* LockIdle = "idle";
constexpr const char* LockMotion = "motion";

Core::Ref<Stage::Node> NodeOf(const Core::Ref<BaseButton>& button) {
    return button ? Core::Ref<Stage::Node>(&button->GetNode()) : Core::Ref<Stage::Node>();
}

Core::Ref<Stage::RectTransform> RectOf(const Core::Ref<Stage::Image>& image) {
    return image ? image->GetNode().GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
}

bool HoldsSkin(const Drops& drops) { return !drops.decorSkins.empty() || !drops.wardrobeSkins.empty(); }

}  // namespace

void BattlePassDropItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _simpleDrop, _drop, _checkGO, _lockGO, _lockAnim, _canvasGroup, _skin, _skinImage, _takeCanvas,
           _dropItem, _previewBtn, _takeButton, _takeButtonLabel, _prizeGroup, _topHelpPanelPos, _bottomHelpPanelPos,
           _highlight, _freeItemBorder, _loader);
}

// True only for a skin that comes with something countable. A skin with 100 of a currency gives
// true; a skin alone gives false, and so does the currency alone, because Collect then shows an
// overlay.
bool BattlePassDropItem::RaisesCountersWithoutOverlay(const Game::Drops& drops) {
    const auto some = [](const auto& item) { return item && item->value > 0; };
    const bool counted = std::any_of(drops.money.begin(), drops.money.end(), some) ||
                         std::any_of(drops.boosts.begin(), drops.boosts.end(), some) || some(drops.lives) ||
                         some(drops.infiniteLives);
    return HoldsSkin(drops) && counted;
}

// Taken wins over everything. A box stays tappable even when not yet available, with an invisible
// button, so that a tap can show its contents. For other kinds that aren't available the lock
// state is empty, meaning SetState leaves the button as it was.
BattlePassDropItem::TakeButtonLook BattlePassDropItem::LookFor(BPDropState state, bool taken, bool available) {
    if (taken) return {0, false};
    if (state == BPDropState::BoxDrop) return {available ? 1.0f : 0.0f, true};
    if (!available) return {0, std::nullopt};
    return {1, true};
}

// The claim flags aren't reset here: _isTaken and _isAvailable keep their old values until
// SetState is called, and OnRows applies whatever they hold when the rows arrive.
void BattlePassDropItem::Load(Core::Ref<BattlePass> pass, std::optional<Game::Drops> drops, std::int32_t stepNumber,
                              bool isPaid, DecorClick onDecorClick) {
    _controller = std::move(pass);
    _onDecorClick = std::move(onDecorClick);
    _decorSkins.clear();
    _currentWin = _controller ? _controller->OpenedBattlePassWindow() : Core::Ref<BattlePassWindow>();
    SetShown(_loader, false);
    _dropSet = std::move(drops);
    _isPaid = isPaid;
    _stepNumber = stepNumber;
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    SetDropInfo(_dropSet);
    if (_takeButtonLabel)
        if (auto library = LocaleLibrary::Instance())
            if (auto locale = library->Locale()) _takeButtonLabel->SetText(locale->windows.battlepass.itemTakeButton);
    SetColor();
}

void BattlePassDropItem::SetDropInfo(const std::optional<Game::Drops>& drops) {
    if (_previewBtn) _previewBtn->GetNode().SetActive(false);
    // Counted up even when there are no drops, so that rows still loading for the previous reward
    // can't appear in an emptied cell.
    ++_rowsRequest;
    _drops.clear();
    _dropState = BPDropState::None;
    if (!drops) return Disable();
    SetShown(_simpleDrop, false);
    SetShown(_skin, false);
    SetShown(_prizeGroup, false);
    SetShown(_loader, true);
    const std::int32_t request = _rowsRequest;
    // The rows come once their pictures are loaded: by then the item may be gone or loaded anew.
    drops->ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>(this, [this, request](std::vector<UIDropData> rows) {
        if (request == _rowsRequest) OnRows(std::move(rows));
    }));
}

void BattlePassDropItem::OnRows(std::vector<UIDropData> rows) {
    _drops = std::move(rows);
    if (_drops.empty()) return Disable();
    // The number of rows is tested before their type, so a skin together with 100 of a currency is
    // a box, without a skin picture or preview button.
    if (_drops.size() > 1) {
        _dropState = BPDropState::BoxDrop;
        SetShown(_prizeGroup, true);
    } else if (const auto& item = _drops.front().DropItem;
               item && (item->type == DropItem::WARDROBE_SKIN || item->type == DropItem::DECOR_SKIN)) {
        _dropState = BPDropState::Skin;
        SetShown(_skin, true);
        if (_skinImage) _skinImage->SetSprite(_drops.front().Sprite ? _drops.front().Sprite->Name() : std::string());
        if (item->type == DropItem::DECOR_SKIN) {
            if (auto library = DecorSkinLibrary::Instance())
                if (auto skin = library->GetItem(item->value)) _decorSkins.push_back(skin);
            if (_previewBtn) {
                _previewBtn->GetNode().SetActive(true);
                _previewBtn->Unlock();
            }
        }
    } else {
        _dropState = BPDropState::SingleDrop;
        SetShown(_simpleDrop, true);
        if (_drop) {
            _drop->SetData(_drops.front(), true);
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. Such labels are aligned right, others centred.
            const bool multiplier = _drops.front().Label.rfind(UIDropData::MultiplierStart, 0) == 0;
            if (auto label = _drop->Label())
                label->SetAlignment(multiplier ? Stage::TextAnchor::MiddleRight : Stage::TextAnchor::MiddleCenter);
        }
    }
    SetShown(_loader, false);
    // The claim state may have been set before the rows came; their kind changes the button.
    if (_controller) SetState(_isTaken, _isAvailable);
}

void BattlePassDropItem::SetColor() {
    if (_controller && _controller->LibItem())
        TintWith(_freeItemBorder, ParsePassColor(_controller->LibItem()->thirdColor));
}

void BattlePassDropItem::AddListeners() {
    // Detaching first keeps a repeated call from registering the same handlers twice.
    DetachListeners();
    if (_takeButton) _takeButton->AddClickListener(this, &BattlePassDropItem::TakeItem);
    if (_previewBtn) _previewBtn->AddClickListener(this, &BattlePassDropItem::OnPreviewClick);
}

void BattlePassDropItem::DetachListeners() {
    if (_takeButton) _takeButton->RemoveClickListener(this, &BattlePassDropItem::TakeItem);
    if (_previewBtn) _previewBtn->RemoveClickListener(this, &BattlePassDropItem::OnPreviewClick);
}

bool BattlePassDropItem::LockShown() const { return _lockGO && _lockGO->ActiveSelf(); }

void BattlePassDropItem::PlayLock(const char* state) {
    if (LockShown() && _lockAnim) _lockAnim->Play(state);
}

void BattlePassDropItem::SetTakeAlpha(float alpha) {
    if (_takeCanvas) _takeCanvas->SetAlpha(alpha);
}

// The lock is only ever hidden here, never shown again. That happens before PlayLock, which skips
// a hidden lock and so doesn't play on one that was just removed. The flags stored here are the
// ones TakeItem and Collect read later.
void BattlePassDropItem::SetState(bool isTaken, bool isAvailable) {
    SetShown(_checkGO, isTaken);
    _isTaken = isTaken;
    _isAvailable = isAvailable;
    if (_controller && _controller->IsPurchased()) SetShown(_lockGO, false);
    PlayLock(LockIdle);
    const auto look = LookFor(_dropState, isTaken, isAvailable);
    SetTakeAlpha(look.alpha);
    if (_takeButton && look.unlocked) *look.unlocked ? _takeButton->Unlock() : _takeButton->Lock();
}

// More than a query: when the pass is bought, it also hides the lock. It returns false for an item
// that has no lock object, even in a bought pass.
bool BattlePassDropItem::CheckPurchased() {
    if (!_controller || !_controller->IsPurchased() || !_lockGO) return false;
    _lockGO->SetActive(false);
    return true;
}

void BattlePassDropItem::SetOpenAnim(Stage::Sequence& sequence, float delay) {
    // Unlocks the button of an item without a lock, of any item in a bought pass, and of a box. A
    // paid single drop or skin in an unbought pass keeps its button state.
    if (!_lockGO || CheckPurchased() || _dropState == BPDropState::BoxDrop)
        if (_takeButton) _takeButton->Unlock();
    // Hidden at once, so the button doesn't show before its turn. With a delay of 1 it fades in
    // and grows to 1.09 from 1 to 1.3 s, and is back at scale 1 by 1.6 s.
    SetTakeAlpha(0);
    auto button = NodeOf(_takeButton);
    if (!button) return;
    sequence.Insert(delay, D::DOScaleDbg(button, "BattlePassDropItem:SetOpenAnim1", 1.09f, 0.3f));
    if (_takeCanvas) sequence.Insert(delay, D::DOFadeDbg(_takeCanvas, "BattlePassDropItem:SetOpenAnim2", 1, 0.3f));
    sequence.Insert(delay + 0.3f, D::DOScaleDbg(button, "BattlePassDropItem:SetOpenAnim3", 1, 0.3f));
}

void BattlePassDropItem::SetDisabledIfTimeEnd() {
    if (_takeButton) _takeButton->Lock();
    if (_previewBtn) _previewBtn->Lock();
    SetTakeAlpha(0);
}

// Unlike SetDisabledIfTimeEnd, this leaves the take button's alpha alone, so AllowInteraction can
// undo it without restoring any looks.
void BattlePassDropItem::LockInteraction() {
    if (_takeButton) _takeButton->Lock();
    if (_previewBtn) _previewBtn->Lock();
}

void BattlePassDropItem::AllowInteraction() {
    // A taken reward's button is invisible but would still take a tap, and take the reward again.
    if (_takeButton && !_isTaken) _takeButton->Unlock();
    if (_previewBtn) _previewBtn->Unlock();
}

// Only makes the cell transparent; its node stays active, and the next Load sets the alpha back to
// 1.
void BattlePassDropItem::Disable() {
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

void BattlePassDropItem::Clear() {
    StopPaidIdleAnimation();
    DetachListeners();
}

// Asking for the state it is already in does nothing, so a running shimmer isn't restarted at a
// new random point.
void BattlePassDropItem::TogglePaidIdleAnimation(bool enable) {
    if (enable && !_paidIdleAnimation) StartPaidIdleAnimation();
    if (!enable && _paidIdleAnimation) StopPaidIdleAnimation();
}

void BattlePassDropItem::StartPaidIdleAnimation() {
    auto band = RectOf(_highlight);
    if (!band) return;
    const float y = band->AnchoredPosition().y;
    auto image = _highlight;
    // Puts the band back at its start, invisible, at the height it had when the animation began.
    // It runs now and again at time 0 of the sequence, because each pass leaves the band at the
    // far end.
    auto put = [band, image, y] {
        if (!band || !image) return;
        band->SetAnchoredPosition({ShimmerStartX, y});
        auto color = image->Color();
        color.a = 0;
        image->SetColor(color);
    };
    put();
    // The band travels for 1.98 s, fading in from 0.198 to 0.693 s and out from 1.3464 to 1.8414
    // s. The appended pause fills the rest, which makes the whole loop last ShimmerCycleSeconds.
    _paidIdleAnimation = Stage::Sequence(this);
    _paidIdleAnimation.InsertCallback(0, put)
        .Insert(0, D::DOAnchorPosXDbg(band, "BattlePassDropItem:StartPaidIdleAnimation1", ShimmerEndX, 1.98f)
                       .SetEase(Stage::Ease::InOutSine))
        .Insert(0.198f, D::DOFadeDbg(image, "BattlePassDropItem:StartPaidIdleAnimation2", 1, 0.495f)
                            .SetEase(Stage::Ease::InOutSine))
        .Insert(1.3464f, D::DOFadeDbg(image, "BattlePassDropItem:StartPaidIdleAnimation3", 0, 0.495f)
                             .SetEase(Stage::Ease::InOutSine))
        .AppendInterval(ShimmerCycleSeconds - 1.98f)
        .SetLoops(-1);
    // Paid items shimmer out of step.
    _paidIdleAnimation.Goto(Core::Random::Value() * ShimmerCycleSeconds, true);
}

void BattlePassDropItem::StopPaidIdleAnimation() {
    if (_paidIdleAnimation) _paidIdleAnimation.Kill(false);
    // Emptied because TogglePaidIdleAnimation reads this handle to tell whether the shimmer is
    // running.
    _paidIdleAnimation = {};
}

// Prefers the window the pass has open now; the one noted in Load is the fallback.
Core::Ref<BattlePassWindow> BattlePassDropItem::Window() const {
    if (_controller && _controller->OpenedBattlePassWindow()) return _controller->OpenedBattlePassWindow();
    return _currentWin;
}

// A box that can't be claimed shows its contents, whether it is too early or the pass isn't
// bought. Other kinds explain themselves in a text bubble when too early. What remains is an
// available paid reward in an unbought pass, which leads to the gold ticket offer, but only with a
// connection, a purchasing service and a window; otherwise only the lock moves.
void BattlePassDropItem::TakeItem(Core::Ref<BaseButton> button) {
    PlayLock(LockMotion);
    auto window = Window();
    const bool bought = _controller && _controller->IsPurchased();
    const bool mayTake = _isAvailable && (!_isPaid || bought);
    if (_dropState == BPDropState::BoxDrop) {
        if (mayTake) return Collect();
        if (window) window->ShowGroupDropInfo(this);
        return;
    }
    if (!_isAvailable) {
        if (window) window->ShowTextBubble(this);
        return;
    }
    if (mayTake) return Collect();
    if (Core::InternetChecker::IsConnectionAvailable() && GamePurchasingService::Instance() && window)
        window->ShowGoldTicketWindow(std::move(button));
}

void BattlePassDropItem::Collect() {
    // _isTaken turns true only after the closing animation, so until then the pass's own record,
    // written just below, is what stops a second claim. The pass's methods take the track as "is
    // free", hence the negated flag.
    if (!_controller || _isTaken || _controller->CheckItemIsTaken(_stepNumber, !_isPaid)) return;
    if (_takeButton) _takeButton->Lock();
    _controller->AddCollectedItem(_stepNumber, !_isPaid, false);
    auto drops = _controller->GetDrop(_stepNumber, !_isPaid);
    // The claim is already recorded, so a missing drop still gets its check mark.
    if (!drops) return OnCollectDone();
    auto done = Core::Callback<void()>(this, &BattlePassDropItem::OnCollectDone);
    if (HoldsSkin(*drops)) {
        // No overlay flies the set's other rewards to the HUD: its counters are raised here.
        if (RaisesCountersWithoutOverlay(*drops)) drops->ApplyFakeDrops();
        return OnCollectDone();
    }
    auto hud = GameUIController::Instance();
    // Without a HUD there is no overlay to call `done`, so the closing step is called directly.
    if (!hud) return OnCollectDone();
    if (_dropState == BPDropState::BoxDrop)
        hud->ShowBattlePassChestRewardOverlay(_controller, *drops, done, _prizeGroup, DropManagement::Fake, !_isPaid);
    else
        hud->ShowRewardOverlay(*drops, done, DropManagement::Fake, "", true, true, true);
}

// Locks the window until OnCollectSequenceDone unlocks it, so that method must run for input to
// return. The cell dips to 0.9 and back within 0.2 s, the button fades out between 0.1 and 0.2 s,
// and the check mark pops up from 0.2 to 0.5 s.
void BattlePassDropItem::OnCollectDone() {
    auto window = Window();
    if (window) window->LockWin();
    if (_sequence) _sequence.Kill(true);
    // Scaled to nothing before it is shown, so the check mark doesn't flash at full size ahead of
    // its own tweens.
    if (_checkGO) _checkGO->SetLocalScale(glm::vec3(0));
    SetShown(_checkGO, true);
    _sequence = Stage::Sequence(this);
    if (_dropItem) {
        _sequence.Insert(0, D::DOScaleDbg(_dropItem, "BattlePassDropItem:OnCollectDone1", 0.9f, 0.1f));
        _sequence.Insert(0.1f, D::DOScaleDbg(_dropItem, "BattlePassDropItem:OnCollectDone2", 1, 0.1f));
    }
    if (_takeCanvas) _sequence.Insert(0.1f, D::DOFadeDbg(_takeCanvas, "BattlePassDropItem:OnCollectDone3", 0, 0.1f));
    if (_checkGO) {
        _sequence.Insert(0.2f, D::DOScaleDbg(_checkGO, "BattlePassDropItem:OnCollectDone4", 0.9f, 0.15f));
        _sequence.Insert(0.35f, D::DOScaleDbg(_checkGO, "BattlePassDropItem:OnCollectDone5", 1.1f, 0.05f));
        _sequence.Insert(0.4f, D::DOScaleDbg(_checkGO, "BattlePassDropItem:OnCollectDone6", 1, 0.1f));
    }
    _sequence.OnComplete([this] { OnCollectSequenceDone(); });
}

void BattlePassDropItem::OnCollectSequenceDone() {
    // Taken now, so the take button becomes invisible and locked.
    SetState(true, true);
    auto window = Window();
    if (window) window->UnlockWin();
    _sequence = {};
    // Only a reward shown as a skin is announced to the window; a skin inside a box is not. A
    // decor skin goes before a wardrobe skin, and just the first of its list is reported.
    if (_dropState != BPDropState::Skin || !_dropSet || !window) return;
    if (!_dropSet->decorSkins.empty()) {
        if (auto library = DecorSkinLibrary::Instance())
            if (auto skin = library->GetItem(_dropSet->decorSkins.front()->id)) window->OnDecorSkinGet(skin);
    } else if (!_dropSet->wardrobeSkins.empty()) {
        if (auto library = NpcSkinLibrary::Instance())
            if (auto skin = library->GetItem(_dropSet->wardrobeSkins.front()->id)) window->OnNpcSkinGet(skin);
    }
}

void BattlePassDropItem::OnPreviewClick(Core::Ref<BaseButton>) {
    // The list is filled only for a lone decor skin found in the library, so for a wardrobe skin a
    // tap has no effect.
    if (!_decorSkins.empty() && _onDecorClick) _onDecorClick(_decorSkins, _dropState);
}

void BattlePassDropItem::OnDestroy() {
    StopPaidIdleAnimation();
    // The sequence's completion handler holds a bare pointer to this item, so the sequence must
    // not outlive it.
    if (_sequence) _sequence.Kill(false);
    Component::OnDestroy();
}

}  // namespace Quorlin::Game
