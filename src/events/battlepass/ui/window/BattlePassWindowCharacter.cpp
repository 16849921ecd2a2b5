// The pass window's story character and its folding panel: the panel moves between expanded and
// collapsed by a tap or a drag on its handle; collapsed, the character is larger and turns by drag.
#include <chrono>
#include <cmath>
#include <utility>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/items/RectPlace.h"
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "framework/process/ParallelProcess.h"
#include "framework/process/SerialProcess.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "framework/util/TimeUtil.h"
#include "library/records/NpcSkinLibrary.h"
#include "location/characters/NpcRotator.h"
#include "location/characters/SceneCharacter.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/RenderHandler.h"
#include "stage/canvas/Image.h"
#include "stage/canvas/PointerEventData.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"
#include "ui/fitting/ClickDragHandler.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

namespace {

using D = Core::DebugTweenShortcutExtensions;

void SetLocalY(const Core::Ref<Stage::Node>& node, float y) { SetLocalAxis(node, 1, y); }

}  // namespace

std::int64_t BattlePassWindow::NowMs() { return Core::Utils::TimeUtil::GetTimestampInMilliseconds(); }

float BattlePassWindow::DragRatio(float pointerY, float collapsedY, float expandedY, bool expanded) {
    const float span = expandedY - collapsedY;
    const float ratio = span == 0 ? 0 : std::clamp((pointerY - collapsedY) / span, 0.0f, 1.0f);
    return expanded ? 1 - ratio : ratio;
}

float BattlePassWindow::DragSpeed(float ratio, float lastRatio, std::int64_t nowMs, std::int64_t lastMs) {
    // Two events in the same millisecond tell no speed.
    if (nowMs <= lastMs) return 0;
    return (ratio - lastRatio) / static_cast<float>(nowMs - lastMs) * 1000.0f;
}

bool BattlePassWindow::DragFinishes(float speed, float ratio) {
    if (std::abs(speed) > FlickSpeed) return speed >= 0;
    return ratio >= 0.5f;
}

void BattlePassWindow::SetCharacterPosition(bool toExpanded) {
    if (_characterPoint) {
        _characterPoint->SetParent(toExpanded ? _characterExpandPoint : _characterCollapsePoint, false);
        FollowCharacterPoint();
    }
    auto character = _npcHandler && _npcHandler->IsGot() ? _npcHandler->Character() : Core::Ref<SceneCharacter>();
    if (!character) return;
    character->GetNode().SetLocalScale(
        glm::vec3((toExpanded ? CharacterScale : CharacterCollapseScale) * _characterScaleUnit));
    character->GetNode().SetLocalEulerAngles(toExpanded ? CharacterRotation : CharacterCollapseRotation);
}

void BattlePassWindow::SetStateDependentContent(bool expanded) {
    if (_decorsPreview) _decorsPreview->SetActive(expanded);
    if (_npcRotator) _npcRotator->SetEnabled(!expanded);
    if (!_decorSkins.empty() && _decorsImg && _decorsImg->Sprite().empty())
        if (auto sprite = _controller->GetDecorSkinsPreviewSprite()) _decorsImg->SetSprite(sprite->Name());
}

void BattlePassWindow::PerformStateTransition(bool toExpanded, std::optional<float> startFromRatio, bool andPlay,
                                              Core::Callback<void()> onDone) {
    auto from = toExpanded ? _collapseContetnPos : _expandContetnPos;
    auto to = toExpanded ? _expandContetnPos : _collapseContetnPos;
    const float s = PanelHeightAt(from);
    const float e = PanelHeightAt(to);
    const float r = startFromRatio.value_or(1.0f);
    const float at = r * TransitionSeconds;
    _isReadyForInteraction = false;
    if (_sequence) _sequence.Kill(true);
    _expandCollapseLocked = andPlay;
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
    SetLocalY(_content, s + r * (e - s));
    if (handle && at >= 0.14f) handle->SetLocalEulerAngles({0, 0, toExpanded ? 0.0f : 180.0f});
    _sequence = Stage::Sequence(this);
    for (auto& step : steps) {
        if (step.time <= at)
            step.action();
        else
            _sequence.InsertCallback(step.time - at, step.action);
    }
    const float rest = TransitionSeconds - at;
    auto panel = _content ? _content->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
    if (panel && rest > 0)
        _sequence.Insert(0, D::DOAnchorPosYDbg(panel, "BattlePassWindow:AnimateStateTransition2",
                                               AnchoredForLocal(*_content, 1, e), rest)
                                .SetEase(Stage::Ease::InOutSine));
    if (handle && at < 0.14f)
        _sequence.Insert(std::max(0.06f - at, 0.0f),
                         D::DOLocalRotateDbg(handle, "BattlePassWindow:AnimateStateTransition3",
                                             {0, 0, toExpanded ? 0.0f : 180.0f}, 0.08f - std::max(at - 0.06f, 0.0f)));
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
    if (rest <= 0) _sequence.Complete(true);
}

float BattlePassWindow::PanelHeightAt(const Core::Ref<Stage::Node>& mark) const {
    // The marks may lie under another parent than the panel; a window shown anew on a turned
    // screen has them placed for the old one until their rectangles refresh.
    if (!mark) return 0;
    if (auto parentRect = mark->Parent() ? mark->Parent()->GetComponent<Stage::RectTransform>() : nullptr)
        parentRect->Refresh();
    if (auto rect = mark->GetComponent<Stage::RectTransform>()) rect->Refresh();
    auto parent = _content ? _content->Parent() : Core::Ref<Stage::Node>();
    return parent ? parent->InverseTransformPoint(mark->Position()).y : mark->LocalPosition().y;
}

void BattlePassWindow::PlacePanel() {
    // A window loaded while it waited hidden is laid out only as it shows.
    if (!_sequence || !_sequence.IsPlaying())
        SetLocalY(_content, PanelHeightAt(_isExpanded ? _expandContetnPos : _collapseContetnPos));
}

void BattlePassWindow::MoveContent(Core::Callback<void()> onDone) {
    PerformStateTransition(!_isExpanded, 0.0f, true, std::move(onDone));
}

void BattlePassWindow::OnHandlePress(Stage::PointerEventData&) {
    if (_expandCollapseLocked) return;
    _lastDragTime = NowMs();
}

void BattlePassWindow::OnHandleDrag(Stage::PointerEventData& data) {
    if (_expandCollapseLocked || !_collapseContetnPos || !_expandContetnPos) return;
    const float pointer = _collapseExpandBtn ? data.WorldOn(_collapseExpandBtn->GetNode()).y : 0;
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
    if (!_currentRatio) return PerformStateTransition(!_isExpanded, 0.0f, true, {});
    const float ratio = *_currentRatio;
    const bool recent =
        _lastDragTime && NowMs() - *_lastDragTime < static_cast<std::int64_t>(FlickWindowSeconds * 1000);
    const float speed = recent ? _ratioPerSec.value_or(0) : 0;
    if (DragFinishes(speed, ratio))
        PerformStateTransition(!_isExpanded, ratio, true, {});
    else
        PerformStateTransition(_isExpanded, 1 - ratio, true, {});
}

// The character.

void BattlePassWindow::StartCharacterLoading(bool preload, bool loadSkins) {
    CancelCharacterLoading();
    auto process = Core::MakeShared<Core::SerialProcess>(false, "BattlePassWindow.Character");
    if (preload) {
        auto opening = Core::MakeShared<Core::ParallelProcess>(false, "BattlePassWindow.Preload");
        opening->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &BattlePassWindow::PreloadCharacter));
        opening->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &BattlePassWindow::WaitForOpening));
        process->AddItem(opening);
    }
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
        this, [this, loadSkins](Core::ProcessDone done) { LoadCharacter(loadSkins, std::move(done)); }));
    _characterLoadingProcess = process;
    process->Execute();
}

void BattlePassWindow::CancelCharacterLoading() {
    ++_characterLoading;
    OnOpening.Remove(this, &BattlePassWindow::OnOpeningForCharacter);
    if (auto process = std::exchange(_characterLoadingProcess, {})) process->KillIfIncomplete();
}

void BattlePassWindow::WaitForOpening(Core::ProcessDone done) {
    _onOpeningForCharacter = std::move(done);
    OnOpening.Remove(this, &BattlePassWindow::OnOpeningForCharacter);
    OnOpening.Add(this, &BattlePassWindow::OnOpeningForCharacter);
}

void BattlePassWindow::OnOpeningForCharacter(Core::Ref<BaseWindow>) {
    OnOpening.Remove(this, &BattlePassWindow::OnOpeningForCharacter);
    if (auto done = std::exchange(_onOpeningForCharacter, {})) done();
}

void BattlePassWindow::PreloadCharacter(Core::ProcessDone done) {
    auto storage = NpcsStorage::Instance();
    if (!storage || !_characterPoint) return done();
    const std::int32_t loading = _characterLoading;
    auto stand = _stand.Make(*_characterPoint, "BattlePassWindowCharacter");
    storage->GetSceneCharacter(
        CharacterNpcId(), NpcsStorage::NpcType::UI, stand, this,
        NpcsStorage::HandlerDone(this,
                                 [this, loading, done](Core::Shared<NpcsStorage::NpcHandler> lease) {
                                     // A lease for a loading since cancelled is given back untaken.
                                     if (loading != _characterLoading) {
                                         if (lease) lease->Release();
                                         return;
                                     }
                                     _npcHandler = std::move(lease);
                                     auto character = _npcHandler ? _npcHandler->Character() : nullptr;
                                     if (!character) return done();
                                     ForEachNpcSkin(
                                         [character](const Core::Shared<NpcSkinLibItem>& skin, Core::ProcessDone next) {
                                             if (!character) return next();
                                             character->PreInstantiateSkin(
                                                 skin, Core::Callback<void(Core::Ref<Stage::Node>)>::Unowned(
                                                           [next](Core::Ref<Stage::Node>) { next(); }));
                                         },
                                         done);
                                 }),
        true);
}

int BattlePassWindow::CharacterNpcId() {
    // The character of the pass's skin record; the story's first character when there is none.
    auto skins = NpcSkinLibrary::Instance();
    auto record = skins ? skins->GetItem(CharacterNpcSkinId) : Core::Shared<NpcSkinLibItem>();
    return record ? record->npc : DefaultCharacterNpcId;
}

void BattlePassWindow::ForEachNpcSkin(const SkinStep& step, Core::ProcessDone done) {
    // Side by side: the process ends when every skin has answered.
    auto all = Core::MakeShared<Core::ParallelProcess>(false, "BattlePassWindow.Skins");
    auto library = NpcSkinLibrary::Instance();
    for (const int id : _npcSkins)
        if (auto skin = library ? library->GetItem(id) : nullptr)
            all->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
                this, [step, skin](Core::ProcessDone next) { step(skin, std::move(next)); }));
    all->Execute(std::move(done));
}

bool BattlePassWindow::Holds(const Core::Shared<NpcsStorage::NpcHandler>& lease) const {
    return lease && lease == _npcHandler && !lease->IsReleased() && lease->Character();
}

void BattlePassWindow::LoadCharacter(bool loadSkins, Core::ProcessDone done) {
    auto lease = _npcHandler;
    if (!lease) return done();
    if (_characterPoint) _characterPoint->SetActive(false);
    _stand.SetActive(false);
    lease->Get();
    auto character = lease->Character();
    if (!character) return done();
    if (!_npcRotator && _characterClickDragHandler)
        _npcRotator = NpcRotator::Create(Core::Ref<Stage::Node>(&character->GetNode()), CharacterCollapseRotation,
                                         _characterClickDragHandler, RotatorSpeed);
    if (_npcRotator) _npcRotator->SetEnabled(!_isExpanded);
    SetCharacterPosition(_isExpanded);
    DressCharacter(lease, loadSkins, std::move(done));
}

void BattlePassWindow::DressCharacter(const Core::Shared<NpcsStorage::NpcHandler>& lease, bool loadSkins,
                                      Core::ProcessDone done) {
    auto shown = Core::Callback<void()>(this, [this, lease, done] {
        if (Holds(lease)) {
            if (_characterPoint) _characterPoint->SetActive(true);
            FollowCharacterPoint();
            lease->Character()->DeleteTempSkins();
            lease->Character()->PlayEmotion(Emotion, false);
        }
        done();
    });
    if (!loadSkins) return shown();
    auto dress = Core::Callback<void()>(this, [this, lease, shown] {
        if (!Holds(lease)) return shown();
        auto character = lease->Character();
        ForEachNpcSkin(
            [character](const Core::Shared<NpcSkinLibItem>& skin, Core::ProcessDone next) {
                if (!character) return next();
                character->TryOnSkin(skin, Core::Callback<void()>::Unowned([next] { next(); }));
            },
            shown);
    });
    lease->Character()->LoadDefault(CharacterNpcId(), SceneCharacter::State::UI, dress, false);
}

void BattlePassWindow::FollowCharacterPoint() {
    if (!_characterPoint) return;
    _stand.Follow(*_characterPoint);
    _stand.SetActive(_characterPoint->ActiveInHierarchy() && GetNode().ActiveInHierarchy());
}

void BattlePassWindow::StartRender() {
    auto hud = GameUIController::Instance();
    if (!hud || !_characterProjection) return;
    if (_renderHandler) _renderHandler->Release();
    _renderHandler = hud->RenderCharactersInto(_characterProjection);
    _onUpdate.clear();
    _onUpdate.push_back([handler = _renderHandler] {
        if (handler) handler->UpdateUV();
    });
}

void BattlePassWindow::ReleaseHandlers() {
    _onUpdate.clear();
    if (auto handler = std::exchange(_renderHandler, {})) handler->Release();
    if (auto lease = std::exchange(_npcHandler, {})) lease->Release();
    if (auto rotator = std::exchange(_npcRotator, {})) rotator->Dispose();
    _stand.SetActive(false);
}

void BattlePassWindow::OnNpcTaken(int) {
    if (_npcRotator) _npcRotator->SetEnabled(false);
    CancelCharacterLoading();
}

void BattlePassWindow::OnNpcReturned(int) {
    if (auto handler = std::exchange(_renderHandler, {})) handler->Release();
    if (auto hud = GameUIController::Instance(); hud && _characterProjection)
        _renderHandler = hud->RenderCharactersInto(_characterProjection);
    StartCharacterLoading(false, false);
}

}  // namespace Quorlin::Game
