/*
 * Runs a visit to the wheel within one layout: the intro, the spins, the row of collected rewards
 * and the way out. A spin locks the window; OnSpinEnd then opens the fail window for an empty
 * piece or adds the prize to the row, and the prize's flight unlocks the window when it lands.
 * _visitSerial ties delayed callbacks to the visit that started them, and _visiting lets a visit
 * end only once. Load begins a new visit, while HandOver and TakeOver carry a running one from one
 * layout to the other.
 */
#include "events/timed/ui/wheel/WheelOfFortuneWindowContent.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "events/timed/WheelOfFortuneEventController.h"
#include "events/timed/ui/wheel/FortuneWhellClampDropItem.h"
#include "events/timed/ui/wheel/PickerWheel.h"
#include "events/timed/ui/wheel/WheelItem.h"
#include "events/timed/ui/wheel/WheelOfFortuneWindow.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/game/TimeUtil.h"
#include "framework/online/InternetChecker.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"
#include "player/Player.h"
#include "player/save/events/EventItem.h"
#include "shell/flights/UIDrop.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/widgets/buttons/SimpleTextButton.h"
#include "ui/widgets/effects/UIGrayscaleShader.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(WheelOfFortuneWindowContent);

namespace {

using D = Core::DebugTweenShortcutExtensions;

constexpr const char* kHiderTag = "FortuneWheelWindow AnimateShow";
constexpr const char* kFlyTag = "WheelOfFortuneWindow:FinishLevel";

void SetAlpha(const Core::Ref<Stage::Graphic>& graphic, float alpha) {
    if (!graphic) return;
    auto color = graphic->Color();
    color.a = alpha;
    graphic->SetColor(color);
}

// Fades the whole cell through a canvas group, which is added on first use when the cell has none.
void SetCellAlpha(const Core::Ref<FortuneWhellClampDropItem>& cell, float alpha) {
    if (!cell) return;
    auto group = cell->GetNode().GetComponent<Stage::CanvasGroup>();
    if (!group) group = cell->GetNode().AddComponent<Stage::CanvasGroup>();
    group->SetAlpha(alpha);
}

// A missing marker node counts as the origin, so the title tweens still have a target.
glm::vec3 LocalOf(const Core::Ref<Stage::Node>& node) { return node ? node->LocalPosition() : glm::vec3(0.0f); }

}  // namespace

void WheelOfFortuneWindowContent::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _whell, _whellButton, _description, _title, _flyPrefab, _dropPrefab, _layout, _closeButton,
           _lockContent, _adsButton, _timer, _nextTryLabel, _grayscaleShader, _lamps, _hider, _winHider,
           _titleTransform, _titleNormalPos, _titleTutorPos, _titleShowPos, _dur, _slots, _slotPrefab);
}

// Load ----------------------------------------------------------------------------------------

void WheelOfFortuneWindowContent::Load(Core::Callback<void()> onDone, Core::Ref<WheelOfFortuneWindow> rootController) {
    // From here on, row requests and frame waits begun in an earlier visit no longer match and are
    // dropped.
    ++_visitSerial;
    ClearDrops();
    _onDone = std::move(onDone);
    _rootController = std::move(rootController);
    auto player = Player::Instance();
    _controller = player ? player->WheelOfFortuneEvent() : Core::Ref<WheelOfFortuneEventController>();
    // Comes before the wheel is loaded and before SetSlots counts the sections.
    if (_controller) _controller->PrepareRewards();
    if (_lamps) _lamps->SetActive(true);
    if (_whell) _whell->Load(_controller);
    SetSlots();
    SetText();
    const auto save = _controller ? _controller->DerivedSaveItem() : Core::Shared<Save::WhellOfFortuneEventItem>();
    Core::Debug::Log(
        "WheelOfFortuneWindowContent load , time = " + std::to_string(_controller ? _controller->CurrentTime() : 0) +
        " last spin time = " + std::to_string(save ? save->lastSpinTime : 0));
    SetButtons();
    if (_grayscaleShader) _grayscaleShader->SetAmount(1);
    _locked = _failWindowOpen = _leaving = false;
    _visiting = true;
}

void WheelOfFortuneWindowContent::SetText() {
    if (!_rootController) return;
    const auto& texts = _rootController->Locale().wheelOfFortune;
    if (_title) _title->SetText(texts.title);
    if (_description) _description->SetText(texts.description);
    if (_nextTryLabel) _nextTryLabel->SetText(texts.nextTry);
    if (_whellButton) _whellButton->SetText(texts.spinBtn);
    if (_adsButton) _adsButton->SetText(texts.adsBtn);
}

// Counts the different prizes on the wheel by the type and id of each section's first drop item,
// leaving amounts out. Sections with (1, 5), (1, 5) and (2, 5) plus an empty one give 2. The row
// matches rewards by the same pair, so this is the number of cells the prizes can need.
int WheelOfFortuneWindowContent::PrizeKinds() const {
    if (!_controller) return 0;
    std::set<std::pair<int, int>> kinds;
    for (const auto& section : _controller->RewardItems()) {
        if (!section || section->IsEmpty()) continue;
        const auto items = section->Drop->GetAllDropItems();
        if (!items.empty() && items.front()) kinds.emplace(items.front()->type, items.front()->id);
    }
    return static_cast<int>(kinds.size());
}

void WheelOfFortuneWindowContent::SetSlots() {
    if (!_slots || !_slotPrefab || !_layout || !_dropPrefab) return;
    auto rowRect = _layout->GetNode().GetComponent<Stage::RectTransform>();
    auto slotsRect = _slots->GetComponent<Stage::RectTransform>();
    auto cellRect = _dropPrefab->GetNode().GetComponent<Stage::RectTransform>();
    if (!rowRect || !slotsRect || !cellRect) return;
    // Measured once, while the value is still negative. The width is overwritten below, so
    // measuring again would take the shrunken row for the available room.
    if (_rowWidth < 0) _rowWidth = rowRect->SizeDelta().x;
    const float cell = cellRect->SizeDelta().x, spacing = _layout->Spacing();
    // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing. A
    // width of 500 with cells of 90 and a spacing of 10 gives 510 / 100, so 5 cells, which take
    // 490.
    const int room = cell > 0 ? static_cast<int>((_rowWidth + spacing) / (cell + spacing)) : 0;
    const int count = std::min(PrizeKinds(), room);
    const float width =
        count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * spacing : _rowWidth;
    rowRect->SetSizeDelta({width, rowRect->SizeDelta().y});
    slotsRect->SetSizeDelta({width, slotsRect->SizeDelta().y});
    // Slots from an earlier call are reused. With 3 present, a count of 5 clones 2 more and a
    // count of 2 hides the third. Destroyed children may still be listed and must not be counted.
    int made = 0;
    for (const auto& child : _slots->Children()) {
        if (child->IsDestroyed()) continue;
        child->SetActive(made < count);
        ++made;
    }
    for (; made < count; ++made) _slotPrefab->Clone(_slots)->SetActive(true);
}

void WheelOfFortuneWindowContent::SetButtons() {
    const bool canFreeSpin = _controller && _controller->CanFreeSpin();
    if (_whellButton) _whellButton->GetNode().SetActive(canFreeSpin);
    if (_lockContent) _lockContent->SetActive(!canFreeSpin);
    // The countdown is needed only while the free spin is not ready; this flag lets OnUpdate
    // return at once otherwise.
    _needUpdate = !canFreeSpin;
    if (!canFreeSpin) {
        auto player = Player::Instance();
        auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
        const bool canShowAd = Core::InternetChecker::IsConnectionAvailable() && ads &&
                               ads->CanShowAdsNow(EAdsPlace::WhellOfFortuneSpin, true);
        if (_adsButton) _adsButton->GetNode().SetActive(canShowAd);
        GameAnalyticsController::LogAdsEvent(EAdsPlace::WhellOfFortuneSpin, EAdType::Rewarded, EAdStatus::Available);
        // Fills the timer now instead of at the next update. OnUpdate calls back into SetButtons
        // only when a free spin is ready, and that branch does not come here, so the two do not
        // loop.
        OnUpdate();
    }
    Core::Debug::LogWarning(std::string("SetButtons: CanFreeSpin = ") + (canFreeSpin ? "True" : "False") +
                            "; needUpdate = " + (_needUpdate ? "True" : "False"));
}

void WheelOfFortuneWindowContent::OnUpdate() {
    if (!_needUpdate || !_controller) return;
    // The wait has run out: SetButtons swaps the timer for the spin button and clears _needUpdate.
    if (_controller->CanFreeSpin()) {
        SetButtons();
        return;
    }
    if (_timer) _timer->SetText(Utils::TimeUtil::SecondsToTimeString(_controller->TimeToFreeSpin()));
}

// Intro ---------------------------------------------------------------------------------------

void WheelOfFortuneWindowContent::PrepareForAnimation() {
    // The intro's tweens run from the current values to their targets, so the starting pose is set
    // here: clear backdrop, title at its entry point, text invisible and scaled to zero.
    if (_hider) _hider->SetColor({0, 0, 0, 0});
    if (_winHider) _winHider->GetNode().SetActive(true);
    if (_titleTransform) _titleTransform->SetLocalPosition(LocalOf(_titleShowPos));
    if (_lamps) _lamps->SetActive(false);
    if (_description) {
        SetAlpha(_description, 0);
        _description->GetNode().SetLocalScale({0, 0, 0});
        _description->GetNode().SetActive(true);
    }
}

void WheelOfFortuneWindowContent::BeforeAnimateShow() {
    _hiderTween.Kill();
    // Kept apart from _sequence, because it starts with the window's show animation and must
    // survive the KillSequence call in AnimateShowContent.
    if (_hider) _hiderTween = D::DOFadeDbg(_hider, kHiderTag, HiderAlpha, 20 * _dur);
}

void WheelOfFortuneWindowContent::AnimateShowContent() {
    if (_winHider) {
        // Removing before adding leaves one handler even if the intro is started twice.
        _winHider->OnHiderClick.Remove(this, &WheelOfFortuneWindowContent::OnHiderButtonClick);
        _winHider->OnHiderClick.Add(this, &WheelOfFortuneWindowContent::OnHiderButtonClick);
    }
    KillSequence(false);
    const float d = _dur;
    const glm::vec3 tutor = LocalOf(_titleTutorPos);
    auto text = _description ? _description->NodeRef() : Core::Ref<Stage::Node>();
    _sequence = Stage::Sequence(this);
    // Times are multiples of _dur. The title goes 12.6 past its tutorial place by 26, swings 4 to
    // the other side by 31 and settles at 37; with _dur at 0.04 that is 1.04, 1.24 and 1.48
    // seconds. The text appears from 10 to 20 and then pulses. ShowHideTutor waits for all parts,
    // the pulse loops included, unless a tap ends the sequence sooner.
    _sequence.Insert(0, D::DOLocalMoveDbg(_titleTransform, "", {tutor.x, tutor.y - 12.6f, 0}, 26 * d))
        .Insert(10 * d, D::DOFadeDbg(Core::Ref<Stage::Graphic>(_description), "", 1, 10 * d))
        .Insert(10 * d, D::DOScaleDbg(text, "", 1.1f, 10 * d))
        .Insert(15 * d, D::DOScaleDbg(text, "", 1.0263f, 5 * d))
        .Insert(20 * d, D::DOScaleDbg(text, "", 1.0f, 20 * d)
                            .SetLoops(IntroTextLoops, Stage::LoopType::Restart)
                            .SetEase(Stage::Ease::Linear))
        .Insert(26 * d, D::DOLocalMoveDbg(_titleTransform, "", {tutor.x, tutor.y + 4, 0}, 5 * d))
        .Insert(31 * d, D::DOLocalMoveDbg(_titleTransform, "", {tutor.x, tutor.y, 0}, 6 * d))
        .OnComplete([this] { ShowHideTutor(); });
}

void WheelOfFortuneWindowContent::ShowHideTutor() {
    // The second half of the intro cannot be skipped by a tap, so the handler goes before it
    // starts.
    if (_winHider) _winHider->OnHiderClick.Remove(this, &WheelOfFortuneWindowContent::OnHiderButtonClick);
    KillSequence(false);
    const float d = _dur;
    const glm::vec3 normal = LocalOf(_titleNormalPos);
    auto text = _description ? _description->NodeRef() : Core::Ref<Stage::Node>();
    _sequence = Stage::Sequence(this);
    // The text shrinks first, then from 17 the title travels to its normal place while the
    // backdrop fades. With a normal height of 200 it passes 210 and rests at 190. TakeOver puts
    // the title at that same offset of -10 without an animation, so the two have to change
    // together.
    _sequence.Insert(0, D::DOScaleDbg(text, "", 0.0f, 16 * d))
        .Insert(0, D::DOFadeDbg(Core::Ref<Stage::Graphic>(_description), "", 1, 16 * d))
        .Insert(17 * d, D::DOLocalMoveDbg(_titleTransform, "", {normal.x, normal.y + 10, 0}, 20 * d))
        .Insert(17 * d, D::DOFadeDbg(_hider, "", 0, 26 * d))
        .Insert(37 * d, D::DOLocalMoveDbg(_titleTransform, "", {normal.x, normal.y - 10, 0}, 6 * d))
        .Insert(43 * d, D::DOLocalMoveDbg(_titleTransform, "", {normal.x, normal.y - 10, 0}, 5 * d))
        .OnComplete([this] {
            // The completion leaves the layout in its playing state. Once the backdrop's object is
            // off, InIntro is false and a turn of the screen can be carried out.
            if (_lamps) _lamps->SetActive(true);
            if (_description) _description->GetNode().SetActive(false);
            // The tap catcher sits on the backdrop's object and goes with it.
            if (_hider) _hider->GetNode().SetActive(false);
        });
}

void WheelOfFortuneWindowContent::OnHiderButtonClick() {
    // Completing the first sequence runs ShowHideTutor, so a tap cuts the waiting short but still
    // plays the closing half.
    KillSequence(true);
    auto hiderTween = _hiderTween;
    // The backdrop's fade-in jumps to its end as well; left running, it would work against the
    // fade-out that ShowHideTutor has queued.
    hiderTween.Kill(true);
}

void WheelOfFortuneWindowContent::KillSequence(bool complete) {
    // A copy: the completion may start the next sequence in the member.
    auto running = _sequence;
    // With true the tweens jump to their end and the completion runs; with false they stop where
    // they are and nothing follows.
    running.Kill(complete);
}

// Listeners -----------------------------------------------------------------------------------

void WheelOfFortuneWindowContent::AttachListeners() {
    DetachListeners();
    // Set after DetachListeners, which clears it.
    _listening = true;
    if (_whellButton) _whellButton->AddClickListener(this, &WheelOfFortuneWindowContent::OnSpinClick);
    if (_closeButton) _closeButton->AddClickListener(this, &WheelOfFortuneWindowContent::OnCloseButtonClick);
    if (_adsButton) _adsButton->AddClickListener(this, &WheelOfFortuneWindowContent::OnWatchAdvClick);
    if (_whell)
        _whell->OnSpinEnd(Core::Callback<void(Core::Ref<WheelItem>)>(this, &WheelOfFortuneWindowContent::OnSpinEnd));
}

void WheelOfFortuneWindowContent::DetachListeners() {
    _listening = false;
    if (_whellButton) _whellButton->RemoveClickListener(this, &WheelOfFortuneWindowContent::OnSpinClick);
    if (_closeButton) _closeButton->RemoveClickListener(this, &WheelOfFortuneWindowContent::OnCloseButtonClick);
    if (_adsButton) _adsButton->RemoveClickListener(this, &WheelOfFortuneWindowContent::OnWatchAdvClick);
    // AnimateShowContent adds this handler, not AttachListeners, so attaching again does not bring
    // it back.
    if (_winHider) _winHider->OnHiderClick.Remove(this, &WheelOfFortuneWindowContent::OnHiderButtonClick);
    if (_whell) _whell->OnSpinEnd({});
}

void WheelOfFortuneWindowContent::Lock() {
    // The window's lock stops input; this copy of it tells CanHandOver that something is still
    // running.
    _locked = true;
    if (_rootController) _rootController->Lock();
}

void WheelOfFortuneWindowContent::Unlock() {
    _locked = false;
    if (_rootController) _rootController->Unlock();
}

// Spins ---------------------------------------------------------------------------------------

void WheelOfFortuneWindowContent::OnSpinClick(Core::Ref<BaseButton>) {
    if (!_whell || _whell->IsSpinning()) return;
    // Held for the whole spin and released by OnSpinEnd.
    Lock();
    _whell->Spin();
}

void WheelOfFortuneWindowContent::OnSpinEnd(Core::Ref<WheelItem> piece) {
    // Released before any test, so the early returns leave the window usable. The winning path
    // takes the lock again for the flight.
    Unlock();
    if (!piece || !_controller) return;
    if (piece->IsEmpty()) {
        // The saved copy goes; the gains stay in memory until the fail window has its answer.
        _controller->ResetUnclaimedReward();
        // The lock is already off here, so this flag alone keeps a turn of the screen from moving
        // the visit while the fail window waits for its answer.
        _failWindowOpen = true;
        GameWindowManager::OpenWheelOfFortuneFaillWindow(
            Core::Callback<void(bool)>(this, &WheelOfFortuneWindowContent::OnFaillWindowClose), false);
        return;
    }
    // Stays until the prize has landed in the row, so no second spin or close can start during the
    // flight.
    Lock();
    AddDropToPanel(piece);
}

void WheelOfFortuneWindowContent::OnFaillWindowClose(bool onContinue) {
    _failWindowOpen = false;
    Unlock();
    // When the player goes on, the fail window has already copied the gains back into the
    // unclaimed reward. Giving up clears that reward and the event data, then closes the window,
    // which ends the visit.
    if (onContinue || !_controller) return;
    _controller->ResetUnclaimedReward();
    _controller->ResetEventData(false);
    if (_rootController) _rootController->Close();
}

void WheelOfFortuneWindowContent::OnWatchAdvClick(Core::Ref<BaseButton>) {
    // Released at the top of OnCompletedShowAd, whatever the outcome.
    Lock();
    RewardedAdButton::TryShowRewardedAd(
        EAdsPlace::WhellOfFortuneSpin, std::nullopt,
        RewardedAdButton::OutcomeCallback(this, &WheelOfFortuneWindowContent::OnCompletedShowAd));
}

void WheelOfFortuneWindowContent::OnCompletedShowAd(RewardedAdButton::Outcome outcome) {
    // Offline or refused, the alert is over the window and nothing changes; a failed or skipped
    // advert only gives the window back.
    Unlock();
    if (outcome != RewardedAdButton::Outcome::Watched || !_controller) return;
    // The button state is worked out anew after this, as CanFreeSpin may now give a different
    // answer.
    _controller->ResetLastSpinTime();
    SetButtons();
}

// The collected row ---------------------------------------------------------------------------

void WheelOfFortuneWindowContent::AddDropToPanel(Core::Ref<WheelItem> piece) {
    if (!_controller) return;
    const int serial = _visitSerial;
    // The rows may come later, so the callback keeps the visit's serial and the piece that was
    // won.
    _controller->GainedRewardsDrops().Clone().ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, serial, piece](const std::vector<UIDropData>& rows) {
            if (serial != _visitSerial || !piece) return;
            const auto* won = piece->Data().DropItem.Get();
            Core::Ref<FortuneWhellClampDropItem> target;
            // A prize already in the row gets no second cell. Its cell takes the fresh row of the
            // same type and id from the gained rewards, and the flight goes there.
            for (auto& cell : _drops) {
                if (!cell || !cell->Holds(won)) continue;
                for (const auto& row : rows)
                    if (row.DropItem && row.DropItem->type == won->type && row.DropItem->id == won->id)
                        cell->SetData(row, true, false);
                target = cell;
            }
            if (!target && _dropPrefab && _layout) {
                auto node = _dropPrefab->GetNode().Clone(_layout->NodeRef());
                node->SetActive(true);
                target = node->GetComponent<FortuneWhellClampDropItem>();
                if (target) {
                    target->SetData(piece->Data(), true, true);
                    // The new cell takes its place in the layout right away but stays invisible,
                    // so the flight has a spot to aim for and the prize does not show before it
                    // lands.
                    SetCellAlpha(target, 0);
                    _drops.push_back(target);
                }
            }
            // The lock taken in OnSpinEnd has to be released on both routes: after the flight, or
            // here when there is no cell to fly to.
            if (target)
                ShowDropFly(piece, target);
            else
                Unlock();
        }));
}

void WheelOfFortuneWindowContent::ShowDropFly(Core::Ref<WheelItem> piece, Core::Ref<FortuneWhellClampDropItem> target) {
    const int serial = _visitSerial;
    // A frame for the row's layout to place a new cell.
    Core::Juggler::InvokeAfterWaitFrame(
        *this,
        Core::Callback<void()>(this,
                               [this, serial, piece, target] {
                                   // The visit may have ended, or either end of the flight may
                                   // have been destroyed, during the frame's wait.
                                   if (serial != _visitSerial || !piece || !target || !_flyPrefab) {
                                       Unlock();
                                       return;
                                   }
                                   // A sequence still running is completed, not dropped, so its
                                   // completion handler is not lost. The picture it may have left
                                   // is then destroyed before _flyCell is overwritten.
                                   KillSequence(true);
                                   DestroyFlyCell();
                                   auto frame = _rootController ? _rootController->Frame() : Core::Ref<Stage::Node>();
                                   if (!frame) frame = Core::Ref<Stage::Node>(&GetNode());
                                   _flyCell = _flyPrefab->GetNode().Clone(frame);
                                   _flyCell->SetActive(true);
                                   auto fly = _flyCell->GetComponent<UIDrop>();
                                   if (fly) {
                                       fly->SetData(target->Data(), true);
                                       if (fly->Label()) fly->Label()->GetNode().SetActive(false);
                                   }
                                   // The copy is a child of the frame, so both world positions are
                                   // converted into the frame's space. Using them as they are
                                   // would misplace the flight whenever the frame is moved or
                                   // scaled.
                                   _flyCell->SetLocalPosition(frame->InverseTransformPoint(piece->Position()));
                                   const glm::vec3 to = frame->InverseTransformPoint(target->GetNode().Position());
                                   const float d = _dur;
                                   _sequence = Stage::Sequence(this);
                                   // In multiples of _dur, the picture arrives at 20, swells until
                                   // 25, shrinks until 30, the count changes at 32, and at 35 the
                                   // real cell replaces the copy. With _dur at 0.04 that swap
                                   // comes after 1.4 seconds. The window is unlocked at the very
                                   // end.
                                   _sequence.Insert(0, D::DOLocalMoveDbg(_flyCell, kFlyTag, to, 20 * d))
                                       .Insert(20 * d, D::DOScaleDbg(_flyCell, kFlyTag, {1.16f, 1.16f, 1}, 5 * d))
                                       .Insert(25 * d, D::DOScaleDbg(_flyCell, kFlyTag, {0.76f, 0.76f, 1}, 5 * d))
                                       .InsertCallback(32 * d,
                                                       [target] {
                                                           if (target) target->SetCount();
                                                       })
                                       .InsertCallback(35 * d,
                                                       [this, target] {
                                                           SetCellAlpha(target, 1);
                                                           DestroyFlyCell();
                                                       })
                                       .OnComplete([this] { Unlock(); });
                               }),
        1);
}

void WheelOfFortuneWindowContent::DestroyFlyCell() {
    if (_flyCell) _flyCell->Destroy();
    // Has to be cleared along with the node, because CanHandOver refuses a turn while it is set.
    _flyCell = {};
}

void WheelOfFortuneWindowContent::ClearDrops() { FortuneWhellClampDropItem::DestroyAll(_drops); }

// Builds the whole row from the controller's gained rewards for a layout that takes a visit over,
// since the other layout destroyed its cells in HandOver. The cells appear at once, without
// flights.
void WheelOfFortuneWindowContent::FillRow() {
    if (!_controller || !_dropPrefab || !_layout) return;
    const int serial = _visitSerial;
    _controller->GainedRewardsDrops().Clone().ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, serial](const std::vector<UIDropData>& rows) {
            if (serial != _visitSerial) return;
            for (const auto& row : rows) {
                auto node = _dropPrefab->GetNode().Clone(_layout->NodeRef());
                node->SetActive(true);
                auto cell = node->GetComponent<FortuneWhellClampDropItem>();
                if (!cell) continue;
                cell->SetData(row, true, true);
                _drops.push_back(cell);
            }
        }));
}

// The turn ------------------------------------------------------------------------------------

bool WheelOfFortuneWindowContent::SpinShown() const {
    // Tells what this layout shows, not what CanFreeSpin would say now. TakeOver relies on it to
    // keep an offered spin on screen after a turn.
    return _whellButton && _whellButton->GetNode().ActiveSelf() && !(_lockContent && _lockContent->ActiveSelf());
}

// The backdrop's object doubles as the flag: it is switched on in PrepareForAnimation with the tap
// catcher and off when the intro ends.
bool WheelOfFortuneWindowContent::InIntro() const { return _hider && _hider->GetNode().ActiveSelf(); }

bool WheelOfFortuneWindowContent::CanHandOver() const {
    // Each condition stands for work bound to this layout: a spin, an advert, a flight, an open
    // fail window or a reward being handed out. _leaving is reset only by Load and TakeOver, so
    // after a click on close the visit stays in this layout.
    return _visiting && !InIntro() && !_locked && !_failWindowOpen && !_leaving && !_flyCell &&
           !(_whell && _whell->IsSpinning());
}

void WheelOfFortuneWindowContent::StopVisit() {
    // Turns pending row answers and frame waits into no-ops before the cells they would touch are
    // destroyed.
    ++_visitSerial;
    _hiderTween.Kill();
    // Stopped without completing, or the intro's completion would start another sequence in a
    // layout that is being left.
    KillSequence(false);
    if (_whell) _whell->Stop();
    ClearDrops();
    DestroyFlyCell();
    _needUpdate = false;
}

Core::Callback<void()> WheelOfFortuneWindowContent::HandOver() {
    // Cleared without running _onDone: the visit goes on elsewhere, so a later Close of this
    // layout must do nothing. The callback is moved out and returned for the layout that takes
    // over.
    _visiting = false;
    StopVisit();
    DetachListeners();
    return std::exchange(_onDone, {});
}

void WheelOfFortuneWindowContent::TakeOver(Core::Callback<void()> onDone,
                                           Core::Ref<WheelOfFortuneWindow> rootController, float discAngle,
                                           bool spinShown, bool listen) {
    ++_visitSerial;
    ClearDrops();
    DestroyFlyCell();
    _hiderTween.Kill();
    KillSequence(false);
    _onDone = std::move(onDone);
    _rootController = std::move(rootController);
    auto player = Player::Instance();
    _controller = player ? player->WheelOfFortuneEvent() : Core::Ref<WheelOfFortuneEventController>();
    // The event's sections stay as the visit has them (their weights move on with each spin).
    if (_whell) {
        _whell->Load(_controller);
        // Applied after Load, so the disc stands where the other layout left it.
        _whell->SetDiscAngle(discAngle);
    }
    SetSlots();
    SetText();
    // A spin button that was on screen is kept without asking CanFreeSpin. In the other case
    // SetButtons decides afresh and restarts the countdown if it is needed.
    if (spinShown) {
        if (_whellButton) _whellButton->GetNode().SetActive(true);
        if (_lockContent) _lockContent->SetActive(false);
        _needUpdate = false;
    } else {
        SetButtons();
    }
    if (_grayscaleShader) _grayscaleShader->SetAmount(1);
    // Where the intro leaves its parts.
    if (_lamps) _lamps->SetActive(true);
    if (_hider) {
        _hider->SetColor({0, 0, 0, 0});
        _hider->GetNode().SetActive(false);
    }
    if (_description) _description->GetNode().SetActive(false);
    if (_titleTransform) {
        const glm::vec3 normal = LocalOf(_titleNormalPos);
        _titleTransform->SetLocalPosition({normal.x, normal.y - 10, 0});
    }
    _locked = _failWindowOpen = _leaving = false;
    _visiting = true;
    // Runs after the serial was raised at the top, so its answer belongs to this visit.
    FillRow();
    // A window that had its listeners detached before the turn stays that way after it.
    if (listen) AttachListeners();
}

// Leaving -------------------------------------------------------------------------------------

void WheelOfFortuneWindowContent::OnCloseButtonClick(Core::Ref<BaseButton>) {
    // Without a controller there is no reward to hand out, so the window closes directly.
    if (!_controller) {
        if (_rootController) _rootController->Close();
        return;
    }
    auto root = _rootController;
    // GiveReward closes the window only from its callback; until then this flag holds off a change
    // of layout.
    _leaving = true;
    _controller->GiveReward(Core::Callback<void()>(this, [root] {
        if (root) root->Close();
    }));
}

void WheelOfFortuneWindowContent::Close() {
    // The window calls this from both Close and ClearOnDestroy. Only the first call for a running
    // visit gets past here, and none does after HandOver.
    if (!std::exchange(_visiting, false)) return;
    StopVisit();
    if (_controller) _controller->ResetEventData(false);
    // Runs after the event data is reset, so the opener finds the event in its new state. The
    // member is emptied first, which keeps a nested close from calling it twice.
    if (auto done = std::exchange(_onDone, {})) done();
    DetachListeners();
}

}  // namespace Quorlin::Game
