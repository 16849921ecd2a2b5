#pragma once

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class CameraController;
class DecorLibItem;
class DecorSkinLibItem;
class SceneDecor;

/// Owns the decor of the location being shown: gathers each location's `SceneDecor`s once,
/// restores them to the saved variants, shows and hides them with the screen, finds a decor for a
/// decor record, remembers decors to restore, puts preview skins on them, and turns a press held
/// on an unlocked decor into `OnDecorSwitch` (the selector ring shows meanwhile). One per loading
/// run.
class SceneDecorController : public Core::Object, public Core::IAnimateHandler {
public:
    static constexpr const char* DEFAULT_STATE = "State_1";
    static constexpr const char* DEFAULT_VAR_STATE = "Var_1";
    /// A decor object of this name never takes the selector.
    static constexpr const char* NOT_SELECTABLE_DECOR = "Decor_666";
    /// The tint of a room whose quest is still ahead.
    static constexpr float LOCKED_ROOM_TINT = 0.5f;

    /// Set by a decor whose bundle failed during a restore; read and cleared by `CheckBundlesError`.
    static inline bool HasErrorOnRestoreDecor = false;

    /// The decor the player held long enough.
    Core::Event<Core::Ref<SceneDecor>> OnDecorSwitch;

    /// Makes the instance; a second one throws.
    static Core::Shared<SceneDecorController> Create(Core::Ref<CameraController> cameraController);
    /// Reads the hold thresholds from the control record.
    explicit SceneDecorController(Core::Ref<CameraController> cameraController);
    ~SceneDecorController() override;
    static Core::Ref<SceneDecorController> Instance();

    /// The decor of the location shown at the record's scene path (letter case ignored), or none;
    /// logs for no record and for no location shown.
    Core::Ref<SceneDecor> FindDecor(const DecorLibItem* decorLibItem) const;
    Core::Ref<SceneDecor> FindDecor(const std::string& scenePath) const;

    /// First preparation of a location's art: every decor hidden and restored, bundle errors
    /// offered for retry, then `onDone`.
    void InitLocation(Core::Ref<Stage::Node> roomsRoot, int locationId, Core::Callback<void()> onDone);
    /// The location's decors, gathered under the rooms root on the first request and cached.
    const std::vector<Core::Ref<SceneDecor>>& GetSceneDecors(Core::Ref<Stage::Node> roomsRoot, int locationId);
    /// Restores every decor at once, in parallel.
    Core::Shared<Core::Process> RestoreDecorProcess(const std::vector<Core::Ref<SceneDecor>>& decors);
    /// After a restore: a bundle error opens the internet alert and restores again once it closes.
    void CheckBundlesError(const std::vector<Core::Ref<SceneDecor>>& decors, Core::Callback<void()> onDone);
    /// Makes the location current and restores the decors waiting for it.
    void LoadLocation(Core::Ref<Stage::Node> roomsRoot, int locationId);
    void TryRestoreDecors();
    /// Shows the current decors and listens to them, the camera and the quests.
    void Activate();
    void Deactivate();
    void Dispose();
    /// Every decor adopts the variant a timeline switched on.
    void UpdateDecorStates();
    void AddNeedRestoreDecors(const Core::Shared<DecorLibItem>& decor);
    const std::vector<Core::Shared<DecorLibItem>>& NeedRestoreDecors() const { return _needRestoreDecors; }
    /// Puts preview skins on the decors shown.
    void SetSceneDecors(const std::vector<Core::Shared<DecorSkinLibItem>>& decorSkinLibItems);
    void BlockSelector(bool flag);
    bool IsSelectorBlocked() const { return _isSelectorBlocked; }
    bool IsSelectorShown() const { return _isSelectorExists; }

    bool CameraInAction() const { return _cameraInZoom || _cameraInMovement; }
    void SetCameraInAction(bool value);

    // Press and hold.
    void TryShowDecorSelector(glm::vec2 position);
    void HideDecorSelector();
    void ForceHideDecorSelector();
    void SetPendingDecor(Core::Ref<SceneDecor> decor);
    void ClearPendingDecor(bool force);
    void TryChangeDecor();
    void AdvanceTime(float dt) override;
    Core::Ref<SceneDecor> PendingDecor() const { return _pendingDecor; }

    void HandleDecorPointerDown(Core::Ref<SceneDecor> decor, glm::vec2 position);
    void HandleDecorPointerUp(Core::Ref<SceneDecor> decor, glm::vec2 position);
    void OnCameraMoveBegin(float remainingDistance);
    void OnCameraMoveEnd();
    void OnCameraZoomBegin();
    void OnCameraZoomEnd();
    void OnQuestChanged();

    /// Rooms whose quest is ahead are tinted grey, rooms whose quest is done in their own colours.
    void CheckLockRooms();
    const std::map<int, bool>& LockedRooms() const { return _lockedRooms; }

private:
    void ObserveDecors(bool attach);
    void LockRoom(const std::string& roomName);
    void UnlockRoom(const std::string& roomName);
    void TintRoom(const std::string& roomName, float tint);
    void RestoreAfterAlert(const std::vector<Core::Ref<SceneDecor>>& decors, Core::Callback<void()> onDone);

    float _beginMovementThreshold = 0;
    float _decorMoveThreshold = 0;
    float _decorDetectTime = 0;
    float _decorActivationTime = 0;
    Core::Ref<CameraController> _cameraController;
    Core::Ref<Stage::Node> _currentRoomsRoot;
    const std::vector<Core::Ref<SceneDecor>>* _currentSceneDecors = nullptr;
    bool _cameraInMovement = false;
    bool _cameraInZoom = false;
    Core::Ref<SceneDecor> _pendingDecor;
    float _decorPointerHandleTime = 0;
    bool _isSelectorExists = false;
    bool _isSelectorBlocked = false;
    bool _isRegistered = false;
    bool _isActive = false;
    glm::vec2 _lastPressPos{0.0f};
    std::map<int, bool> _lockedRooms;
    std::map<int, std::vector<Core::Ref<SceneDecor>>> _sceneDecorSetsByLocationId;
    std::vector<Core::Shared<DecorLibItem>> _needRestoreDecors;
};

}  // namespace Quorlin::Game
