#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class Camera;
class Scene;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class CameraBounds;
class DecorSkinLibItem;
class SplitModeController;

/// The root component of a location's art scene "location_{id}": the rooms with their decor, the
/// places of the characters, the cutscene camera and the camera bounds, checked and set up when
/// the scene is first shown.
class LocationArtScene : public Stage::Component {
    STAGE_COMPONENT(LocationArtScene)
public:
    /// The render layer of scene decor; the cutscene camera always sees it.
    static constexpr int SCENE_DECOR_LAYER = 9;

    static std::string GetSceneName(int locationId);
    /// The loaded scene of that name that is not on its way out, or none.
    static Core::Ref<Stage::Scene> FindLoadedScene(const std::string& sceneName);

    void SetLocationId(int locationId);
    int LocationId() const { return _locationId; }
    const std::string& SceneName() const { return _sceneName; }

    /// Checks the parts, takes the cutscene camera and the bounds, and leaves every root of the
    /// scene inactive until the location screen shows it.
    Core::Shared<Core::Process> CreateInitProcess();
    /// The scene decor loads the location's current decor for the rooms.
    void LoadSceneDecorController();
    /// The scene decor shows the given decor skins in place of the chosen ones.
    void LoadPreviewScenes(const std::vector<Core::Shared<DecorSkinLibItem>>& decorSkins);
    void ActivateMainRoots();
    /// Deactivates every root object of the art scene.
    void Deactivate();
    void ActivateCutsceneCamera();
    void DeactivateCutsceneCamera();
    Core::Ref<Stage::Node> CutsceneCameraObject() const { return cutsceneCameraGameObject; }
    void StopTrackingSplitModeController();
    /// The decor object at a decor record's scene path ("Rooms/<room>/<decor>"), or none: the
    /// rooms' decor is looked up by its place in the scene until the scene decor keeps it.
    Core::Ref<Stage::Node> FindDecorObject(const std::string& scenePath) const;
    /// Forgets the parts and unloads the scene.
    void Dispose();

    Core::Ref<Stage::Camera> CutsceneCamera() const { return _cutsceneCamera; }
    Core::Ref<CameraBounds> GetCameraBounds() const { return _cameraBounds; }
    Core::Ref<Stage::Node> RoomsRoot() const { return roomsRootGameObject; }
    Core::Ref<Stage::Node> CharsRoot() const { return charsRootGameObject; }

    void Bind(Core::Fields& fields) override;

    Core::Ref<Stage::Node> roomsRootGameObject;
    Core::Ref<Stage::Node> charsRootGameObject;
    Core::Ref<Stage::Node> cutsceneCameraGameObject;
    Core::Ref<Stage::Node> cameraBoundsGameObject;

private:
    void CheckParts();
    void TakeCutsceneCamera();
    void TakeCameraBounds();
    void InitSplitModeController();
    /// The scene decor sets up the rooms' decor; the art scene waits for its answer.
    void InitLocation(Core::Callback<void()> onDone);
    void SetRootsActive(bool active);
    Core::Ref<Stage::Scene> FindScene() const;

    int _locationId = 0;
    std::string _sceneName;
    Core::Ref<Stage::Camera> _cutsceneCamera;
    Core::Ref<SplitModeController> _splitModeController;
    Core::Ref<CameraBounds> _cameraBounds;
};

}  // namespace Quorlin::Game
