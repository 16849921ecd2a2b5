// The pass window's story character and its folding panel: the panel moves between expanded and
// collapsed by a tap or a drag on its handle; collapsed, the character is larger and turns by drag.
#include <chrono>
#include <cmath>
#include <utility>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/BattlePassCharacter.h"
#include "events/battlepass/ui/items/RectPlace.h"
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "framework/util/TimeUtil.h"
#include "location/characters/NpcRotator.h"
#include "location/characters/SceneCharacter.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"
#include "stage/tween/Ease.h"
#include "stage/tween/Tweens.h"
#include "ui/fitting/ClickDragHandler.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

namespace {

using D = Core::DebugTweenShortcutExtensions;

// Axis 1 is y, the same axis number the panel tween passes to AnchoredForLocal, so the direct
// placement and the tween's target mean the same local height.
void SetLocalY(const Core::Ref<Stage::Node>& node, float y) { SetLocalAxis(node, 1, y); }

}  // namespace

std::int64_t BattlePassWindow::NowMs() { return Core::Utils::TimeUtil::GetTimestampInMilliseconds(); }

// Works on the share of the way from the collapsed to the expanded mark, then flips it when the
// panel is expanded. With marks at 100 and 500 and the pointer at 400 the share is 0.75: a
// collapsed panel gets 0.75, an expanded one 0.25. The clamp holds a finger beyond either mark at
// that mark, and the span test avoids dividing by zero.
float BattlePassWindow::DragRatio(float pointerY, float collapsedY, float expandedY, bool expanded) {
    const float span = expandedY - collapsedY;
    const float ratio = span == 0 ? 0 : std::clamp((pointerY - collapsedY) / span, 0.0f, 1.0f);
    return expanded ? 1 - ratio : ratio;
}

float BattlePassWindow::DragSpeed(float ratio, float lastRatio, std::int64_t nowMs, std::int64_t lastMs) {
    // Two events in the same millisecond tell no speed.
    if (nowMs <= lastMs) return 0;
    // The factor 1000 turns ratio per millisecond into ratio per second: from 0.25 to 0.30 in 50
    // ms gives 1.0. A finger moving back gives a negative speed.
    return (ratio - lastRatio) / static_cast<float>(nowMs - lastMs) * 1000.0f;
}

bool BattlePassWindow::DragFinishes(float speed, float ratio) {
    // Above FlickSpeed only the direction counts, so a speed of -0.5 at ratio 0.8 still returns to
    // the old state. Slower releases are decided by the halfway point.
    if (std::abs(speed) > FlickSpeed) return speed >= 0;
    return ratio >= 0.5f;
}

float BattlePassWindow::HandleTurnAt(float seconds, bool toExpanded) {
    // The clamp makes the rest before and after the turn: 0.1 s gives (0.1 - 0.06) / 0.08 = 0.5,
    // while anything up to 0.06 s stays 0 and anything from 0.14 s stays 1.
    const float share = std::clamp((seconds - HandleTurnStart) / HandleTurnSeconds, 0.0f, 1.0f);
    return Stage::EaseValue(Stage::Tweens::DefaultEase(), toExpanded ? 180.0f : 0.0f, toExpanded ? 0.0f : 180.0f,
                            share);
}

// Moves the point first and lets the character's stand follow it. Without a character yet, only
// the point changes; OnCharacterTaken calls this again once there is one.
void BattlePassWindow::SetCharacterPosition(bool toExpanded) {
    if (_characterPoint) {
        _characterPoint->SetParent(toExpanded ? _characterExpandPoint : _characterCollapsePoint, false);
        FollowCharacterPoint();
    }
    auto character = _character ? _character->Character() : Core::Ref<SceneCharacter>();
    if (!character) return;
    // With the default scale unit of 0.0012 this gives 0.72 expanded and 0.78 collapsed.
    character->GetNode().SetLocalScale(
        glm::vec3((toExpanded ? CharacterScale : CharacterCollapseScale) * _characterScaleUnit));
    character->GetNode().SetLocalEulerAngles(toExpanded ? CharacterRotation : CharacterCollapseRotation);
}

void BattlePassWindow::SetStateDependentContent(bool expanded) {
    if (_decorsPreview) _decorsPreview->SetActive(expanded);
    // The character turns by drag only while collapsed, so the rotator is always set opposite to
    // the expanded flag.
    if (_npcRotator) _npcRotator->SetEnabled(!expanded);
    // The preview sprite is looked up only while the image has none, so a lookup that finds
    // nothing is tried again at the next state change.
    if (!_decorSkins.empty() && _decorsImg && _decorsImg->Sprite().empty())
        if (auto sprite = _controller->GetDecorSkinsPreviewSprite()) _decorsImg->SetSprite(sprite->Name());
}

// Builds the transition anew on every call, from the start state up to startFromRatio. A drag
// calls it for each event with andPlay false, leaving a paused sequence that the next call
// replaces; the release calls it with andPlay true to play what remains. _isExpanded changes only
// in the played form, so throughout a drag it still names the state the drag began in.
void BattlePassWindow::PerformStateTransition(bool toExpanded, std::optional<float> startFromRatio, bool andPlay,
                                              Core::Callback<void()> onDone) {
    auto from = toExpanded ? _collapseContetnPos : _expandContetnPos;
    auto to = toExpanded ? _expandContetnPos : _collapseContetnPos;
    const float s = PanelHeightAt(from);
    const float e = PanelHeightAt(to);
    const float r = startFromRatio.value_or(1.0f);
    // The ratio doubles as a point in time: 0.5 is 0.1 s into the 0.2 s transition.
    const float at = r * TransitionSeconds;
    _isReadyForInteraction = false;
    if (_sequence) _sequence.Kill(true);
    // Only a playing transition shuts out the handle; under a finger the lock must stay open or
    // the next drag event would be ignored.
    _expandCollapseLocked = andPlay;
    // Panel, handle, content and character all go back to the start state before the passed steps
    // are applied. This is what undoes a step when the finger moves back over its moment.
    SetLocalY(_content, s);
    auto handle =
        _collapseExpandBtn ? Core::Ref<Stage::Node>(&_collapseExpandBtn->GetNode()) : Core::Ref<Stage::Node>();
    if (handle) handle->SetLocalEulerAngles({0, 0, toExpanded ? 180.0f : 0.0f});
    SetStateDependentContent(!toExpanded);
    SetCharacterPosition(!toExpanded);
    auto close = Dummy() ? Dummy()->closeButton : Core::Ref<BaseButton>();
    if (close) close->Lock();
    if (_infoButton) _infoButton->Lock();

    // The steps up to the start ratio happen now; the rest plays, or waits for the finger.
    struct Step {
        float time;
        std::function<void()> action;
    };
    // At ratio 0.5, which is 0.1 s, a collapse has already done both steps, while an expansion
    // still has both ahead.
    std::vector<Step> steps{
        {toExpanded ? 0.15f : 0.05f, [this, toExpanded] { SetCharacterPosition(toExpanded); }},
        {toExpanded ? 0.2f : 0.01f, [this, toExpanded] { SetStateDependentContent(toExpanded); }},
    };
    if (andPlay)
        steps.push_back({TransitionSeconds, [this, toExpanded] {
                             _expandCollapseLocked = false;
                             _isExpanded = toExpanded;
                             _currentRatio.reset();
                             _lastDragTime.reset();
                             _ratioPerSec.reset();
                         }});
    // Linear in the ratio, so the panel keeps to the finger; the easing applies only to the part
    // that plays afterwards.
    SetLocalY(_content, s + r * (e - s));
    // A drag that has come part of the way finds the handle part turned; the rest turns on play.
    if (handle) handle->SetLocalEulerAngles({0, 0, HandleTurnAt(at, toExpanded)});
    _sequence = Stage::Sequence(this);
    for (auto& step : steps) {
        // Later steps are inserted relative to the new start, hence the subtraction. At ratio 1
        // the committing step at TransitionSeconds also runs here, at once.
        if (step.time <= at)
            step.action();
        else
            _sequence.InsertCallback(step.time - at, step.action);
    }
    const float rest = TransitionSeconds - at;
    auto panel = _content ? _content->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
    // The tween drives the anchored position while e is a local height, so the target is converted
    // first.
    if (panel && rest > 0)
        _sequence.Insert(0, D::DOAnchorPosYDbg(panel, "BattlePassWindow:AnimateStateTransition2",
                                               AnchoredForLocal(*_content, 1, e), rest)
                                .SetEase(Stage::Ease::InOutSine));
    const float turnEnd = HandleTurnStart + HandleTurnSeconds;
    // Only the unfinished part of the turn is played: starting at 0.1 s it begins at once and
    // takes 0.04 s, starting at 0.02 s it waits 0.04 s and takes the full 0.08 s.
    if (handle && at < turnEnd)
        _sequence.Insert(
            std::max(HandleTurnStart - at, 0.0f),
            D::DOLocalRotateDbg(handle, "BattlePassWindow:AnimateStateTransition3", {0, 0, toExpanded ? 0.0f : 180.0f},
                                turnEnd - std::max(at, HandleTurnStart)));
    _sequence.OnComplete([this, close, onDone] {
        if (close) close->Unlock();
        if (_infoButton) _infoButton->Unlock();
        SetReady(true);
        if (onDone) onDone();
    });
    if (!andPlay) {
        _sequence.Pause();
        return;
    }
    // A start at ratio 1 leaves no time to play, so completion is forced to unlock the buttons,
    // restore readiness and call onDone.
    if (rest <= 0) _sequence.Complete(true);
}

float BattlePassWindow::PanelHeightAt(const Core::Ref<Stage::Node>& mark) const {
    // The marks may lie under another parent than the panel; a window shown anew on a turned
    // screen has them placed for the old one until their rectangles refresh.
    if (!mark) return 0;
    // The parent is refreshed before the mark, because the mark's rectangle depends on its
    // parent's.
    if (auto parentRect = mark->Parent() ? mark->Parent()->GetComponent<Stage::RectTransform>() : nullptr)
        parentRect->Refresh();
    if (auto rect = mark->GetComponent<Stage::RectTransform>()) rect->Refresh();
    auto parent = _content ? _content->Parent() : Core::Ref<Stage::Node>();
    // Going through the world position gives a height in the panel's own parent space, which is
    // what SetLocalY expects.
    return parent ? parent->InverseTransformPoint(mark->Position()).y : mark->LocalPosition().y;
}

void BattlePassWindow::PlacePanel() {
    // A window loaded while it waited hidden is laid out only as it shows.
    if (!_sequence || !_sequence.IsPlaying())
        SetLocalY(_content, PanelHeightAt(_isExpanded ? _expandContetnPos : _collapseContetnPos));
}

// Ratio 0 plays the whole way to the opposite state.
void BattlePassWindow::MoveContent(Core::Callback<void()> onDone) {
    PerformStateTransition(!_isExpanded, 0.0f, true, std::move(onDone));
}

void BattlePassWindow::OnHandlePress(Stage::PointerEventData&) {
    if (_expandCollapseLocked) return;
    // Gives the first drag event a time to measure its speed from; its ratio is then compared with
    // 0.
    _lastDragTime = NowMs();
}

void BattlePassWindow::OnHandleDrag(Stage::PointerEventData& data) {
    if (_expandCollapseLocked || !_collapseContetnPos || !_expandContetnPos) return;
    const float pointer = _collapseExpandBtn ? data.WorldOn(_collapseExpandBtn->GetNode()).y : 0;
    // Pointer and marks are all compared as world heights, whatever parents they lie under.
    const float ratio =
        DragRatio(pointer, _collapseContetnPos->Position().y, _expandContetnPos->Position().y, _isExpanded);
    const std::int64_t now = NowMs();
    const float speed = _lastDragTime ? DragSpeed(ratio, _currentRatio.value_or(0), now, *_lastDragTime) : 0;
    _ratioPerSec = speed;
    _currentRatio = ratio;
    _lastDragTime = now;
    PerformStateTransition(!_isExpanded, ratio, false, {});
}

void BattlePassWindow::OnHandleRelease() {
    if (_expandCollapseLocked) return;
    // No ratio means no drag event came since the last finished transition: a tap, which toggles
    // the panel.
    if (!_currentRatio) return PerformStateTransition(!_isExpanded, 0.0f, true, {});
    const float ratio = *_currentRatio;
    // A finger that rested for 80 ms or more before lifting is no flick, so its last speed is
    // dropped and the ratio alone decides.
    const bool recent =
        _lastDragTime && NowMs() - *_lastDragTime < static_cast<std::int64_t>(FlickWindowSeconds * 1000);
    const float speed = recent ? _ratioPerSec.value_or(0) : 0;
    // Going back is a transition to the current state, seen from the other end: 0.2 of the way to
    // collapsed equals 0.8 of the way to expanded, so the panel continues from where the finger
    // left it.
    if (DragFinishes(speed, ratio))
        PerformStateTransition(!_isExpanded, ratio, true, {});
    else
        PerformStateTransition(_isExpanded, 1 - ratio, true, {});
}

// The character.

void BattlePassWindow::StartCharacterLoading(bool preload, bool loadSkins) {
    // A load under way is cancelled first, while the BorrowedCharacter itself is reused, since
    // StartRender may already have created it.
    CancelCharacterLoading();
    if (!_character) _character = Core::MakeShared<BorrowedCharacter>("BattlePassWindowCharacter");
    BorrowedCharacter::Steps steps;
    steps.preload = preload;
    steps.dress = loadSkins;
    steps.waitForOpening = Core::Ref<BaseWindow>(this);
    // The window hears when the purchase window borrows the character and gives it back.
    steps.owner = Core::Ref<INpcOwner>(this);
    steps.onTaken = Core::Callback<void(Core::Ref<SceneCharacter>)>(this, &BattlePassWindow::OnCharacterTaken);
    steps.onShown = Core::Callback<void(Core::Ref<SceneCharacter>)>(this, [this](Core::Ref<SceneCharacter>) {
        if (_characterPoint) _characterPoint->SetActive(true);
        FollowCharacterPoint();
    });
    const float scale = (_isExpanded ? CharacterScale : CharacterCollapseScale) * _characterScaleUnit;
    _character->Start(
        _characterPoint,
        BattlePassCharacter::LookFor(_npcSkins, scale, _isExpanded ? CharacterRotation : CharacterCollapseRotation),
        std::move(steps));
}

void BattlePassWindow::CancelCharacterLoading() {
    if (_character) _character->Cancel();
}

// Hides the point until onShown activates it again. The rotator is created once and kept until
// ReleaseHandlers, and the pose is set anew for the panel state at this moment.
void BattlePassWindow::OnCharacterTaken(Core::Ref<SceneCharacter> character) {
    if (_characterPoint) _characterPoint->SetActive(false);
    if (!_npcRotator && _characterClickDragHandler && character)
        _npcRotator = NpcRotator::Create(Core::Ref<Stage::Node>(&character->GetNode()), CharacterCollapseRotation,
                                         _characterClickDragHandler, RotatorSpeed);
    if (_npcRotator) _npcRotator->SetEnabled(!_isExpanded);
    SetCharacterPosition(_isExpanded);
}

void BattlePassWindow::FollowCharacterPoint() {
    if (!_characterPoint || !_character) return;
    _character->Follow();
    // The stand lies outside the canvas, so hiding the window does not hide the character by
    // itself; both the point and the window must be active.
    _character->SetShown(_characterPoint->ActiveInHierarchy() && GetNode().ActiveInHierarchy());
}

void BattlePassWindow::StartRender() {
    if (!_characterProjection) return;
    if (!_character) _character = Core::MakeShared<BorrowedCharacter>("BattlePassWindowCharacter");
    _character->RenderInto(_characterProjection);
    // Clearing first keeps a repeated call from stacking a second UV update.
    _onUpdate.clear();
    _onUpdate.push_back([this] {
        if (_character) _character->UpdateUV();
    });
}

void BattlePassWindow::ReleaseHandlers() {
    _onUpdate.clear();
    if (_character) _character->Release();
    // The member is emptied before the rotator is disposed, so the next OnCharacterTaken creates a
    // fresh one.
    if (auto rotator = std::exchange(_npcRotator, {})) rotator->Dispose();
}

// Stops the drag rotation and any pending load while another owner has the character; the update
// callback from StartRender stays registered.
void BattlePassWindow::OnNpcTaken(int) {
    if (_npcRotator) _npcRotator->SetEnabled(false);
    CancelCharacterLoading();
}

void BattlePassWindow::OnNpcReturned(int) {
    // Only the projection has to be set up again, as the update callback is still in place. The
    // load that follows skips preloading and dressing, and OnCharacterTaken then turns the rotator
    // back on if the panel is collapsed.
    if (_character && _characterProjection) _character->RenderInto(_characterProjection);
    StartCharacterLoading(false, false);
}

}  // namespace Quorlin::Game
