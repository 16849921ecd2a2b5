/*
 * Turns a press and release on the board into a pick action for the engine. Each update runs the
 * current state: idle waits for a finger to go down on an allowed tile, and down follows that same
 * finger until it lifts or is cancelled. Both states share the selected tile, its view and the
 * finger's identity, which are kept in the owner. Locks, the interaction flag and the level screen
 * can each stop the updates, and closing this view's own gates also drops a press in progress.
 */
#include "level/views/InputMechView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/rules/api/MechApi.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/tiles/MjTile.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "level/CompositeLevelRound.h"
#include "level/M3Juggler.h"
#include "level/M3TweenManager.h"
#include "level/Match3Screen.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "stage/canvas/EventSystem.h"
#include "stage/input/Input.h"
#include "stage/render/Camera.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {
InputMechView*& InputMechViewSlot() {
    static InputMechView* instance = nullptr;
    return instance;
}

/// The first finger (touch, or the mouse as finger 0) that went down this frame.
const Stage::Finger* FindPressedFinger() {
    for (const auto& finger : Stage::Input::Fingers())
        if (finger.down) return &finger;
    return nullptr;
}

/// Taps on the HUD never reach the board; without a UI event system no press counts at all.
/// The system takes touches away from the game when it pauses it or takes its focus.
bool TouchesCancelledThisFrame() {
    for (const auto& event : Stage::Input::AppEvents())
        if (event.kind == Stage::AppEvent::Kind::Pause || event.kind == Stage::AppEvent::Kind::FocusLost) return true;
    return false;
}

// With the event system on, either test is enough to block the press: the one by finger id or the
// one by position.
bool PressIsOverUi(const Stage::Finger& finger) {
    auto& events = Stage::EventSystem::Instance();
    if (!events.Enabled()) return true;
    return events.IsPointerOverUI(finger.id) || events.IsPointOverUI(finger.position);
}
}  // namespace

InputMechView::InputMechView() : _camera(LevelViewScene::BoardCamera()) {}

InputMechView::~InputMechView() {
    if (InputMechViewSlot() == this) InputMechViewSlot() = nullptr;
    // A view that goes without being cleared must not stay in the level's update list.
    if (_inJuggler)
        if (auto juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) juggler->Remove(this);
}

Core::Ref<InputMechView> InputMechView::CurrentInstance() { return Core::Ref<InputMechView>(InputMechViewSlot()); }

// The camera is looked up again because the constructor may have run before the board camera was
// there.
void InputMechView::PerformLoad() {
    InputMechViewSlot() = this;
    _state = &_idleState;
    if (!_camera) _camera = LevelViewScene::BoardCamera();
    M3Juggler::Instance()->Add(this);
    _inJuggler = true;
}

// Ends with no state at all, which makes UpdateM3 do nothing until the next load. Clearing the
// juggler flag keeps the destructor from removing the view a second time.
void InputMechView::PerformClear() {
    if (InputMechViewSlot() == this) InputMechViewSlot() = nullptr;
    _state = &_idleState;
    if (auto juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) juggler->Remove(this);
    _inJuggler = false;
    ForgetSelectedTile();
    _state = nullptr;
}

bool InputMechView::InputOpen() const {
    if (_lockCount != 0 || !_interactionsAllowed) return false;
    // Without a level screen (headless views) only this view's own gates count.
    auto screen = Match3Screen::Instance();
    if (!screen) return true;
    if (!screen->M3RoundInteractionsAllowed()) return false;
    auto round = screen->LevelRound();
    return !(round && round->IsReplayPlaybackMode());
}

void InputMechView::UpdateM3() {
    if (_state && InputOpen()) _state->Update();
}

// Locks nest: after two AddLock calls, input opens only at the second RemoveLock. Only the first
// lock has a press to drop.
void InputMechView::AddLock() {
    ++_lockCount;
    if (_lockCount == 1 && InputMechViewSlot() == this && _interactionsAllowed) SwitchToIdleState();
}

void InputMechView::RemoveLock() {
    if (_lockCount <= 0) throw std::logic_error("lock count error!");
    --_lockCount;
    // Updates at once instead of waiting for the juggler, so a finger that went down in this frame
    // can still be noticed.
    if (_lockCount == 0 && InputMechViewSlot() == this && _interactionsAllowed) UpdateM3();
}

void InputMechView::AllowInteractions() { _interactionsAllowed = true; }

// A plain flag, not a count: one AllowInteractions call undoes any number of these.
void InputMechView::DisallowInteractions() {
    if (!_interactionsAllowed) return;
    _interactionsAllowed = false;
    if (_lockCount == 0 && InputMechViewSlot() == this) SwitchToIdleState();
}

void InputMechView::TryAbortCurrentInteraction() { SwitchToIdleState(); }

// The selected tile is kept on purpose, so that the next press can find it and scale it back. A
// cleared view has no state and stays that way.
void InputMechView::SwitchToIdleState() {
    // An abandoned press keeps its tile enlarged until the next press scales it back.
    if (_state) _state = &_idleState;
    _pressFingerId = -1;
}

void InputMechView::SetAllowedOnlyTileIds(Core::Shared<std::vector<int>> tileIds) {
    _allowedOnlyTileIds = std::move(tileIds);
}

void InputMechView::ClearAllowedOnlyTileIds() { _allowedOnlyTileIds.Reset(); }

bool InputMechView::TestExitActionAllowed() const { return _mech && _mech->TestExitActionAllowed(); }

// No list allows every tile, while an empty list allows none.
bool InputMechView::IsAllowedTile(int tileId) const {
    if (!_allowedOnlyTileIds) return true;
    return std::find(_allowedOnlyTileIds->begin(), _allowedOnlyTileIds->end(), tileId) != _allowedOnlyTileIds->end();
}

Engines::GridPoint InputMechView::State::GetCurrentMouseGridPoint(glm::vec2 screenPoint) const {
    // The board's root lies at the world origin, unturned and unscaled: world is board space.
    const glm::vec3 world = _owner._camera ? _owner._camera->ScreenToWorld(screenPoint) : glm::vec3(screenPoint, 0.0f);
    // Rows grow downwards and world y upwards, hence the minus. Unturned, world (2.52, -1.26)
    // becomes row 1, column 2.
    return BoardView::TranslateBackGridPoint({world.y / -BoardView::CELL_SIZE, world.x / BoardView::CELL_SIZE});
}

void InputMechView::IdleState::Update() { CheckMouseButtonDown(); }

void InputMechView::IdleState::CheckMouseButtonDown() {
    const Stage::Finger* finger = FindPressedFinger();
    if (!finger || PressIsOverUi(*finger)) return;
    const Engines::GridPoint point = GetCurrentMouseGridPoint(finger->position);
    _owner.ReleaseSelectedTileView();
    auto board = MjBoardMechView::CurrentInstance();
    Engines::MjTile* tile = board ? board->TryGetTileForPick(point) : nullptr;
    if (!tile || !_owner.IsAllowedTile(tile->Id())) return;
    _owner.SelectTile(*tile, finger->id, finger->id != 0);
    // The finger id alone can't prove that it is still the same touch, so the release check
    // compares the start time as well.
    _owner._pressStartTime = finger->startTime;
    SwitchState(_owner._downState);
}

void InputMechView::DownState::Update() {
    if (!_owner._selectedTile) {
        _owner.ForgetSelectedTile();
        SwitchState(_owner._idleState);
        return;
    }
    CheckMouseButtonUp();
}

void InputMechView::DownState::CheckMouseButtonUp() {
    const Stage::Finger* finger = Stage::Input::FindFinger(_owner._pressFingerId);
    const bool sameTouch = finger && finger->startTime == _owner._pressStartTime;
    if (!sameTouch || TouchesCancelledThisFrame()) {
        // The press was cancelled (its finger is gone without lifting, replaced by another, or the
        // system took the touches away): it is dropped, so no later touch can pick its tile.
        _owner.ReleaseSelectedTileView();
        SwitchState(_owner._idleState);
        return;
    }
    // While the finger is held, moving it changes nothing. Only the point of release is measured.
    if (!finger->up) return;
    const Engines::GridPoint point = GetCurrentMouseGridPoint(finger->position);
    // Copied first, because releasing the view also empties the selection that TryPick needs.
    Core::Ref<Engines::MjTile> tile = _owner._selectedTile;
    _owner.ReleaseSelectedTileView();
    if (tile) _owner.TryPick(*tile, point);
    _owner.ForgetSelectedTile();
    SwitchState(_owner._idleState);
}

void InputMechView::SelectTile(Engines::MjTile& tile, int fingerId, bool touchMode) {
    _selectedTile = Core::Ref<Engines::MjTile>(&tile);
    _selectedTileView = MjBoardMechView::CurrentInstance()->GetTileViewById(tile.Id());
    _pressFingerId = fingerId;
    _touchMode = touchMode;
    ScaleTileView(_selectedTileView, PRESSED_SCALE, "InputMechView::SelectTile");
    if (auto screen = Match3Screen::Instance()) screen->PlayLevelClip("Click", 1.0f, false, Core::EType::Sound);
}

// The larger of the row and column distances counts, so the accepted area is a square around the
// tile: 0.3 rows and 0.5 columns off gives 0.5. A distance equal to the limit still picks. The
// event is raised only if the engine accepts the action.
void InputMechView::TryPick(Engines::MjTile& tile, Engines::GridPoint releasePoint) {
    const Engines::GridPoint centre = tile.GetCurrentVisualPos();
    const float offset = std::max(std::abs(releasePoint.row - centre.row), std::abs(releasePoint.col - centre.col));
    if (offset > PICK_DISTANCE) return;
    const int tileId = tile.Id();
    if (_mech->TryTriggerAction(Core::MakeShared<Engines::BoardPickAction>(tileId))) TilePickEvent.Raise(tileId);
}

void InputMechView::ReleaseSelectedTileView() {
    if (_selectedTileView) ScaleTileView(_selectedTileView, 1.0f, "InputMechView::ReleaseSelectedTileView");
    ForgetSelectedTile();
}

// Drops the selection without touching the tile's scale; ReleaseSelectedTileView is the one that
// shrinks it first.
void InputMechView::ForgetSelectedTile() {
    _selectedTile.Reset();
    _selectedTileView.Reset();
    _pressFingerId = -1;
}

// Only a running tween on the same node is stopped, as two would fight over its scale. When the
// press moves to another tile, the old one goes on shrinking while the new one grows.
void InputMechView::ScaleTileView(const Core::Ref<BaseMjTileView>& view, float scale, const char* info) {
    if (!view) return;
    auto display = view->GetDisplay();
    if (!display) return;
    // One scale tween per tile at a time; the level's tween registry ends it with the level.
    if (_scaleTweenNode == display && _scaleTween.IsActive()) _scaleTween.Kill();
    _scaleTween = Core::DebugTweenShortcutExtensions::DOScaleDbg(display, info, scale, PRESS_SCALE_DURATION);
    _scaleTweenNode = display;
    if (auto tweens = M3TweenManager::Instance(); tweens && tweens->IsActive()) tweens->AddTween(_scaleTween);
}

}  // namespace Quorlin::Game
