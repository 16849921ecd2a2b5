/*
 * Tracks the decors of the location on screen and turns a long press on one of them into a switch
 * event. GetSceneDecors fills a cache per location, InitLocation restores those decors, and
 * LoadLocation points the controller at one cached list. Activate then subscribes to the decors of
 * that list, the camera and the quests, so it has to come after LoadLocation; Deactivate undoes
 * both. A press stores a pending decor and registers the controller with the juggler, whose
 * AdvanceTime ticks then decide between showing the selector, raising OnDecorSwitch and dropping
 * the press. Camera movement, a second finger or a release ends the press.
 */
#include "location/decor/SceneDecorController.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>

#include "base/text/Utf8.h"
#include "framework/Debug.h"
#include "framework/process/ParallelProcess.h"
#include "framework/process/SerialProcess.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/story/RoomLibItem.h"
#include "library/records/story/RoomLibrary.h"
#include "location/decor/SceneDecor.h"
#include "location/screen/CameraController.h"
#include "location/screen/TouchGestures.h"
#include "player/Player.h"
#include "player/controllers/QuestController.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/mesh/MeshRenderer.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/effects/ShaderMaterial.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

namespace {

// The function-local static is built on the first call, so access does not depend on the
// initialisation order of other globals. Create fills the slot and Dispose empties it.
Core::Shared<SceneDecorController>& SceneDecorControllerSlot() {
    static Core::Shared<SceneDecorController> instance;
    return instance;
}

/// The control record gives the move threshold in thousandths of the squared press distance.
constexpr float kMoveThresholdScale = 1000.0f;

// Without a window manager the answer is false, so a missing UI does not hold presses back.
bool HasOpenedWindows() {
    auto windows = WindowManager::Instance();
    return windows && windows->HasOpenedWindows();
}

// Gives an empty reference while there is no player, so callers test the result before they
// subscribe or unsubscribe.
Core::Ref<QuestController> PlayerQuests() {
    auto player = Player::Instance();
    return player ? player->Quests() : Core::Ref<QuestController>();
}

}  // namespace

SceneDecorController::SceneDecorController(Core::Ref<CameraController> cameraController)
    : _cameraController(std::move(cameraController)) {
    // If the library or its client record is missing, the thresholds keep their initial 0.
    // AdvanceTime compares the squared travel with a strict "less than 0" then, which no press
    // passes, so no decor can be selected by holding.
    auto control = ControlLibrary::Instance();
    if (auto client = control ? control->Client() : Core::Shared<ControlClient>()) {
        _beginMovementThreshold = client->beginCameraMovementThreshold;
        // The result is compared with a squared distance, which spares a square root on each tick.
        // A record value of 0.9 becomes 900, which lets the finger travel just under 30 units from
        // where it went down.
        _decorMoveThreshold = client->decorMoveThreshold * kMoveThresholdScale;
        _decorDetectTime = client->decorDetectTime;
        _decorActivationTime = client->decorActivationTime;
    }
    _isSelectorBlocked = false;
}

SceneDecorController::~SceneDecorController() = default;

Core::Shared<SceneDecorController> SceneDecorController::Create(Core::Ref<CameraController> cameraController) {
    if (SceneDecorControllerSlot()) throw std::logic_error("there must be only one SceneDecorController!");
    SceneDecorControllerSlot() = Core::MakeShared<SceneDecorController>(std::move(cameraController));
    return SceneDecorControllerSlot();
}

Core::Ref<SceneDecorController> SceneDecorController::Instance() { return SceneDecorControllerSlot(); }

// A null record and a missing current location are logged here and give an empty result. The path
// overload below returns empty silently in the second case.
Core::Ref<SceneDecor> SceneDecorController::FindDecor(const DecorLibItem* decorLibItem) const {
    if (!decorLibItem) {
        Core::Debug::LogError("DecorLibItem is null!");
        return {};
    }
    if (!_currentSceneDecors) {
        Core::Debug::LogWarning("_currentSceneDecors is null!");
        return {};
    }
    return FindDecor(decorLibItem->scenePath);
}

Core::Ref<SceneDecor> SceneDecorController::FindDecor(const std::string& scenePath) const {
    if (!_currentSceneDecors) return {};
    // Both sides are lowered before comparing, so "Hall/Sofa" finds a decor stored as "hall/sofa".
    // If two decors share a path, the first in the list wins.
    const auto wanted = Core::Utf8::ToLower(scenePath);
    for (const auto& decor : *_currentSceneDecors)
        if (decor && Core::Utf8::ToLower(decor->ScenePath) == wanted) return decor;
    return {};
}

void SceneDecorController::InitLocation(Core::Ref<Stage::Node> roomsRoot, int locationId,
                                        Core::Callback<void()> onDone) {
    // Plain auto copies the returned list, and each step captures its own copy. The steps can thus
    // run later without relying on the cache entry, which Dispose clears.
    auto decors = GetSceneDecors(std::move(roomsRoot), locationId);
    auto process = Core::MakeShared<Core::SerialProcess>();
    process->AddSyncAction(Core::Callback<void()>(this, [decors] {
        for (const auto& decor : decors)
            if (decor) decor->Init();
    }));
    // The order matters: decors are hidden by Init before any restore shows a variant, and the
    // error check runs last because it reads the flag that the restores may have set.
    process->AddAsyncAction(Core::Callback<void(Core::Callback<void()>)>(
        this, [this, decors](Core::Callback<void()> done) { RestoreDecorProcess(decors)->Execute(std::move(done)); }));
    process->AddAsyncAction(Core::Callback<void(Core::Callback<void()>)>(
        this, [this, decors](Core::Callback<void()> done) { CheckBundlesError(decors, std::move(done)); }));
    process->Execute(std::move(onDone));
}

const std::vector<Core::Ref<SceneDecor>>& SceneDecorController::GetSceneDecors(Core::Ref<Stage::Node> roomsRoot,
                                                                               int locationId) {
    // A cached list is returned as it is and roomsRoot is then ignored, so decors added under the
    // root after the first request are not picked up.
    auto found = _sceneDecorSetsByLocationId.find(locationId);
    if (found != _sceneDecorSetsByLocationId.end()) return found->second;
    auto& decors = _sceneDecorSetsByLocationId[locationId];
    if (roomsRoot) decors = roomsRoot->GetComponentsInChildren<SceneDecor>(true);
    return decors;
}

Core::Shared<Core::Process> SceneDecorController::RestoreDecorProcess(
    const std::vector<Core::Ref<SceneDecor>>& decors) {
    auto process = Core::MakeShared<Core::ParallelProcess>(false, "SceneDecorController.RestoreDecorProcess");
    for (const auto& decor : decors) {
        if (!decor) continue;
        auto restore = Core::Callback<void(Core::Callback<void()>)>(this, [decor](Core::Callback<void()> done) {
            // The decor may have gone between building the process and running this step. Calling
            // done regardless reports the step as finished, so the process is not left waiting for
            // it.
            if (!decor) return done();
            decor->RestoreDecor(std::move(done));
        });
        process->AddAsyncAction(std::move(restore))->SetDebugTag("PreloadDecorBundle");
    }
    return process;
}

// Together with RestoreAfterAlert this forms a retry loop: alert, restore, check again. onDone is
// called only after a check that finds the flag down, so repeated bundle failures keep the caller
// waiting.
void SceneDecorController::CheckBundlesError(const std::vector<Core::Ref<SceneDecor>>& decors,
                                             Core::Callback<void()> onDone) {
    if (!HasErrorOnRestoreDecor) return onDone();
    // Lowered before the retry, so that the next check sees only errors raised after this point.
    HasErrorOnRestoreDecor = false;
    GameWindowManager::OpenInternetAlertWindow(
        Core::Callback<void()>(this, [this, decors, onDone] { RestoreAfterAlert(decors, onDone); }), true);
}

void SceneDecorController::RestoreAfterAlert(const std::vector<Core::Ref<SceneDecor>>& decors,
                                             Core::Callback<void()> onDone) {
    RestoreDecorProcess(decors)->Execute(
        Core::Callback<void()>(this, [this, decors, onDone] { CheckBundlesError(decors, onDone); }));
}

void SceneDecorController::LoadLocation(Core::Ref<Stage::Node> roomsRoot, int locationId) {
    _currentRoomsRoot = roomsRoot;
    // Keeps a pointer into the cache map. Adding other locations does not move existing std::map
    // elements, so it stays valid until the map is cleared, and Dispose resets it before doing
    // that.
    _currentSceneDecors = &GetSceneDecors(roomsRoot, locationId);
    TryRestoreDecors();
}

void SceneDecorController::TryRestoreDecors() {
    if (_needRestoreDecors.empty() || !_currentSceneDecors) return;
    for (const auto& decor : *_currentSceneDecors) {
        if (!decor) continue;
        auto record = decor->GetDecorLibItem();
        // Records are matched by identity, not by content. An entry leaves the waiting list once a
        // decor has taken it, while entries with no decor in this location stay for a later
        // LoadLocation.
        auto found = std::find(_needRestoreDecors.begin(), _needRestoreDecors.end(), record);
        if (!record || found == _needRestoreDecors.end()) continue;
        decor->ChangeDecorVariant(decor->GetStateToLoad(), true, false);
        _needRestoreDecors.erase(found);
    }
}

void SceneDecorController::ObserveDecors(bool attach) {
    if (!_currentSceneDecors) return;
    for (const auto& decor : *_currentSceneDecors) {
        if (!decor) continue;
        if (attach) {
            decor->Activate();
            decor->OnPointerDownEvent.Add(this, &SceneDecorController::HandleDecorPointerDown);
            decor->OnPointerUpEvent.Add(this, &SceneDecorController::HandleDecorPointerUp);
        } else {
            decor->Deactivate();
            decor->OnPointerDownEvent.RemoveAll(this);
            decor->OnPointerUpEvent.RemoveAll(this);
        }
    }
}

void SceneDecorController::Activate() {
    // A second call must not get through, as it would add every handler again.
    if (_isActive) return;
    _isActive = true;
    ObserveDecors(true);
    if (_cameraController) {
        _cameraController->OnCameraMoveBegin.Add(this, &SceneDecorController::OnCameraMoveBegin);
        _cameraController->OnCameraMoveEnd.Add(this, &SceneDecorController::OnCameraMoveEnd);
        _cameraController->OnCameraZoomBegin.Add(this, &SceneDecorController::OnCameraZoomBegin);
        _cameraController->OnCameraZoomEnd.Add(this, &SceneDecorController::OnCameraZoomEnd);
    }
    if (auto quests = PlayerQuests()) quests->OnInternalDataChanged.Add(this, &SceneDecorController::OnQuestChanged);
    CheckLockRooms();
}

void SceneDecorController::Deactivate() {
    _isActive = false;
    // Has to run while _currentSceneDecors is still set, since ObserveDecors returns at once
    // without it and the decors would keep their handlers. The pointer is dropped at the end, so
    // LoadLocation is needed before the next Activate.
    ObserveDecors(false);
    ClearPendingDecor(true);
    if (_cameraController) {
        _cameraController->OnCameraMoveBegin.RemoveAll(this);
        _cameraController->OnCameraMoveEnd.RemoveAll(this);
        _cameraController->OnCameraZoomBegin.RemoveAll(this);
        _cameraController->OnCameraZoomEnd.RemoveAll(this);
    }
    if (auto quests = PlayerQuests()) quests->OnInternalDataChanged.RemoveAll(this);
    _currentSceneDecors = nullptr;
    _currentRoomsRoot = {};
}

void SceneDecorController::Dispose() {
    Core::Debug::LogWarning("ALERT! SceneDecorController::Dispose");
    if (_isActive) Deactivate();
    ClearPendingDecor(true);
    _cameraController = {};
    _currentRoomsRoot = {};
    _currentSceneDecors = nullptr;
    _cameraInMovement = false;
    _cameraInZoom = false;
    _lockedRooms.clear();
    _sceneDecorSetsByLocationId.clear();
    // Emptying the slot may give up the last reference to this object, so it comes after all work
    // on the members. It also lets Create make a new instance.
    if (SceneDecorControllerSlot().Get() == this) {
        auto keep = SceneDecorControllerSlot();  // released when this call returns
        SceneDecorControllerSlot() = {};
    }
}

void SceneDecorController::UpdateDecorStates() {
    if (!_currentSceneDecors) return;
    for (const auto& decor : *_currentSceneDecors)
        if (decor) decor->UpdateCurrentVariant();
}

void SceneDecorController::AddNeedRestoreDecors(const Core::Shared<DecorLibItem>& decor) {
    if (!decor) return;
    if (std::find(_needRestoreDecors.begin(), _needRestoreDecors.end(), decor) == _needRestoreDecors.end())
        _needRestoreDecors.push_back(decor);
}

void SceneDecorController::SetSceneDecors(const std::vector<Core::Shared<DecorSkinLibItem>>& decorSkinLibItems) {
    if (decorSkinLibItems.empty() || !_currentSceneDecors) return;
    for (const auto& decor : *_currentSceneDecors) {
        if (!decor) continue;
        auto record = decor->GetDecorLibItem();
        for (const auto& skin : decorSkinLibItems) {
            if (!skin || !record || skin->Decor() != record) continue;
            const std::string variant = skin->systemId;
            // The load may finish later, so the callback holds its own reference and name and
            // tests the decor again. When several skins belong to one decor, the one whose load
            // finishes last stays shown.
            decor->LoadDecorVariant(variant, false, false, Core::Callback<void()>(this, [decor, variant] {
                                        if (decor) decor->ChangeDecorVariant(variant, true, false);
                                    }));
        }
    }
}

void SceneDecorController::BlockSelector(bool flag) { _isSelectorBlocked = flag; }

void SceneDecorController::SetCameraInAction(bool value) {
    _cameraInMovement = value;
    _cameraInZoom = value;
}

// Does nothing while the ring is up, so calling it on each tick does not restart the timer. When
// the ring first appears the timer goes back to 0, and the activation time is counted from that
// moment, not from the press.
void SceneDecorController::TryShowDecorSelector(glm::vec2 position) {
    if (_isSelectorBlocked || _isSelectorExists || !_pendingDecor || _pendingDecor->IsLocked()) return;
    _decorPointerHandleTime = 0;
    _isSelectorExists = true;
    if (auto hud = GameUIController::Instance()) hud->ShowDecorSelector(position);
}

void SceneDecorController::HideDecorSelector() {
    // This check needs the pending decor, so callers hide the selector first and clear
    // _pendingDecor afterwards. In the other order the ring would stay up.
    if (!_pendingDecor || _pendingDecor->IsLocked() || !_isSelectorExists) return;
    ForceHideDecorSelector();
}

void SceneDecorController::ForceHideDecorSelector() {
    _isSelectorExists = false;
    if (auto hud = GameUIController::Instance()) hud->HideDecorSelector();
}

void SceneDecorController::SetPendingDecor(Core::Ref<SceneDecor> decor) {
    _pendingDecor = std::move(decor);
    _decorPointerHandleTime = 0;
    // The flag keeps the controller registered once, even if a new press arrives before the
    // previous one was cleared.
    if (!_isRegistered) {
        _isRegistered = true;
        Core::Juggler::AddAnimateHandler(Core::Ref<Core::IAnimateHandler>(this));
    }
}

// With force the ring is taken down even if the pending decor is already gone or is locked;
// without it, HideDecorSelector's conditions apply. Either way ticking stops until the next press.
void SceneDecorController::ClearPendingDecor(bool force) {
    if (force)
        ForceHideDecorSelector();
    else
        HideDecorSelector();
    _decorPointerHandleTime = 0;
    if (_isRegistered) {
        _isRegistered = false;
        Core::Juggler::RemoveAnimateHandler(Core::Ref<Core::IAnimateHandler>(this));
    }
    _pendingDecor = {};
}

// Called on each tick of a steady hold. With a detect time of 0.2 and an activation time of 0.5,
// the ring appears just after 0.2 and resets the timer, and the switch follows once the timer
// reaches 0.5 again, about 0.7 after the press.
void SceneDecorController::TryChangeDecor() {
    if (!_pendingDecor || _pendingDecor->IsLocked() || _pendingDecor->GetNode().Name() == NOT_SELECTABLE_DECOR) return;
    TryShowDecorSelector(_lastPressPos);
    if (_decorPointerHandleTime < _decorActivationTime || HasOpenedWindows()) return;
    // The copy is needed because clearing empties _pendingDecor. Listeners are told last, so they
    // find the ring hidden and no press pending, and may start a new one.
    auto decor = _pendingDecor;
    ClearPendingDecor(false);
    OnDecorSwitch.Raise(decor);
}

void SceneDecorController::AdvanceTime(float dt) {
    _decorPointerHandleTime += dt;
    if (CameraInAction()) return ClearPendingDecor(true);
    auto fingers = TouchGestures::GetFingers(false, 0);
    const std::size_t count = fingers ? fingers->size() : 0;
    if (count >= 2) return ClearPendingDecor(true);
    // Until the detect time has passed, a press is neither a hold nor a drag, so a short tap shows
    // no ring.
    if (count == 0 || _decorPointerHandleTime <= _decorDetectTime) return;
    const auto& finger = fingers->front();
    const glm::vec2 travel = finger.position - finger.start;
    if (glm::dot(travel, travel) < _decorMoveThreshold && !HasOpenedWindows()) return TryChangeDecor();
    // The finger went too far or a window is open, so the press no longer counts as a hold.
    // Raising the movement flag makes the next tick take the CameraInAction branch, which
    // unregisters the handler.
    HideDecorSelector();
    _pendingDecor = {};
    _cameraInMovement = true;
    _decorPointerHandleTime = 0;
}

void SceneDecorController::HandleDecorPointerDown(Core::Ref<SceneDecor> decor, glm::vec2 position) {
    SetPendingDecor(std::move(decor));
    _lastPressPos = position;
}

void SceneDecorController::HandleDecorPointerUp(Core::Ref<SceneDecor>, glm::vec2) { ClearPendingDecor(true); }

void SceneDecorController::OnCameraMoveBegin(float remainingDistance) {
    // Small camera drifts up to the threshold do not cancel a press.
    if (remainingDistance <= _beginMovementThreshold) return;
    HideDecorSelector();
    _pendingDecor = {};
    _cameraInMovement = true;
}

void SceneDecorController::OnCameraMoveEnd() { _cameraInMovement = false; }

void SceneDecorController::OnCameraZoomBegin() { _cameraInZoom = true; }

void SceneDecorController::OnCameraZoomEnd() { _cameraInZoom = false; }

void SceneDecorController::OnQuestChanged() { CheckLockRooms(); }

void SceneDecorController::CheckLockRooms() {
    if (_lockedRooms.empty() || !_currentRoomsRoot) return;
    auto rooms = RoomLibrary::Instance();
    auto quests = PlayerQuests();
    if (!rooms) return;
    for (const auto& room : rooms->EnumerateItems()) {
        const bool locked = !(quests && quests->IsQuestComplete(room->quest));
        auto entry = _lockedRooms.find(room->id);
        const bool wasLocked = entry != _lockedRooms.end() && entry->second;
        const bool known = entry != _lockedRooms.end();
        _lockedRooms[room->id] = locked;
        if (locked && (!known || !wasLocked)) LockRoom(room->name);
        if (!locked && known && wasLocked) UnlockRoom(room->name);
    }
}

void SceneDecorController::LockRoom(const std::string& roomName) { TintRoom(roomName, LOCKED_ROOM_TINT); }

void SceneDecorController::UnlockRoom(const std::string& roomName) { TintRoom(roomName, 1.0f); }

// Red, green and blue are overwritten, not multiplied, so tinting twice does not darken further.
// Alpha is kept: with a tint of 0.5, a sprite at alpha 0.3 becomes (0.5, 0.5, 0.5, 0.3). Inactive
// children are asked for too.
void SceneDecorController::TintRoom(const std::string& roomName, float tint) {
    if (!_currentRoomsRoot || roomName == _currentRoomsRoot->Name()) return;
    auto room = _currentRoomsRoot->Find(roomName);
    if (!room) return;
    for (const auto& sprite : room->GetComponentsInChildren<Stage::SpriteRenderer>(true)) {
        const float alpha = sprite->Color().a;
        sprite->SetColor({tint, tint, tint, alpha});
    }
    for (const auto& card : room->GetComponentsInChildren<Stage::MeshRenderer>(true)) {
        // The colour goes into the renderer's own property block, and the shared material is only
        // read, so other meshes using that material keep their look.
        auto& block = card->GetPropertyBlock();
        const glm::vec4 colour = block.GetColor(Stage::ShaderMaterial::ColorProperty, card->SharedMaterial().Get());
        block.SetColor(Stage::ShaderMaterial::ColorProperty, {tint, tint, tint, colour.a});
    }
}

}  // namespace Quorlin::Game
