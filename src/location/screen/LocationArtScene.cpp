/*
 * Sets up the parts of a loaded location scene through one serial process, then hands them out,
 * switches them on and off and finally lets go of them. The process first makes sure that the four
 * bound nodes exist, so its later steps use them without checks of their own. SetLocationId has to
 * run before the process, because the name it builds goes into the error texts and is what the
 * scene is looked up by for deactivation and unloading. Work on the decor is handed to the
 * LocationPorts hooks, and each hook is tested before it is called.
 */
#include "location/screen/LocationArtScene.h"
#include "location/cutscenes/SplitModeController.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/process/SerialProcess.h"
#include "location/screen/CameraBounds.h"
#include "location/screen/LocationPorts.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game {

STAGE_REGISTER(LocationArtScene);

void LocationArtScene::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, roomsRootGameObject, charsRootGameObject, cutsceneCameraGameObject, cameraBoundsGameObject);
    REQUIRED(fields, roomsRootGameObject, charsRootGameObject, cutsceneCameraGameObject, cameraBoundsGameObject);
}

// The storage names both the scene and the template it instantiates with this string, so id 7
// gives "location_7" for both. A change of format has to match the names of the templates.
std::string LocationArtScene::GetSceneName(int locationId) { return fmt::format("location_{}", locationId); }

void LocationArtScene::SetLocationId(int locationId) {
    _locationId = locationId;
    _sceneName = GetSceneName(locationId);
}

// The order matters: TakeCutsceneCamera fills _cutsceneCamera before InitSplitModeController
// passes it on, and Deactivate waits until InitLocation has called back.
Core::Shared<Core::Process> LocationArtScene::CreateInitProcess() {
    auto process = Core::MakeShared<Core::SerialProcess>();
    process->AddSyncAction(Core::Callback<void()>(this, &LocationArtScene::CheckParts));
    process->AddSyncAction(Core::Callback<void()>(this, &LocationArtScene::TakeCutsceneCamera));
    process->AddSyncAction(Core::Callback<void()>(this, &LocationArtScene::TakeCameraBounds));
    process->AddSyncAction(Core::Callback<void()>(this, &LocationArtScene::InitSplitModeController));
    process->AddAsyncAction(Core::Callback<void(Core::Callback<void()>)>(this, &LocationArtScene::InitLocation));
    process->AddSyncAction(Core::Callback<void()>(this, &LocationArtScene::Deactivate));
    return process;
}

// Pairs each field's name with its address, so the error names the first empty field in table
// order.
void LocationArtScene::CheckParts() {
    const std::pair<const char*, const Core::Ref<Stage::Node>*> parts[] = {
        {"cutsceneCameraGameObject", &cutsceneCameraGameObject},
        {"roomsRootGameObject", &roomsRootGameObject},
        {"charsRootGameObject", &charsRootGameObject},
        {"cameraBoundsGameObject", &cameraBoundsGameObject},
    };
    for (const auto& [field, part] : parts)
        if (!*part)
            throw std::runtime_error(fmt::format("'{}' field is not assigned in art scene '{}'", field, _sceneName));
}

void LocationArtScene::TakeCutsceneCamera() {
    _cutsceneCamera = cutsceneCameraGameObject->GetComponent<Stage::Camera>();
    if (!_cutsceneCamera)
        throw std::runtime_error(
            fmt::format("Camera component not found in cutsceneCameraGameObject of scene '{}'", _sceneName));
    // The layer's bit is added to the mask and the layers already chosen stay: 1u << 9 is 512, so
    // a mask of 1 becomes 513.
    _cutsceneCamera->SetCullingMask(_cutsceneCamera->CullingMask() | (1u << SCENE_DECOR_LAYER));
}

void LocationArtScene::TakeCameraBounds() {
    _cameraBounds = cameraBoundsGameObject->GetComponent<CameraBounds>();
    if (!_cameraBounds)
        throw std::runtime_error(
            fmt::format("CameraBounds component not found in cameraBoundsGameObject of scene '{}'", _sceneName));
}

void LocationArtScene::InitLocation(Core::Callback<void()> onDone) {
    // Without a hook the callback still has to run, or the serial process would never reach
    // Deactivate.
    if (!LocationPorts::InitLocation) return onDone();
    LocationPorts::InitLocation(roomsRootGameObject, _locationId, std::move(onDone));
}

void LocationArtScene::LoadSceneDecorController() {
    if (LocationPorts::LoadLocation) LocationPorts::LoadLocation(roomsRootGameObject, _locationId);
}

void LocationArtScene::LoadPreviewScenes(const std::vector<Core::Shared<DecorSkinLibItem>>& decorSkins) {
    if (LocationPorts::SetSceneDecors) LocationPorts::SetSceneDecors(decorSkins);
}

// Touches the rooms and characters only; the cutscene camera has its own pair of switches.
void LocationArtScene::ActivateMainRoots() {
    if (roomsRootGameObject) roomsRootGameObject->SetActive(true);
    if (charsRootGameObject) charsRootGameObject->SetActive(true);
}

// A scene that is unloading can still be in the world's list under the same name. Skipping it
// keeps a reload from picking up the outgoing one.
Core::Ref<Stage::Scene> LocationArtScene::FindLoadedScene(const std::string& sceneName) {
    for (const auto& scene : Stage::World::Instance().Scenes())
        if (scene && scene->Name() == sceneName && !scene->IsUnloading()) return scene;
    return {};
}

Core::Ref<Stage::Scene> LocationArtScene::FindScene() const { return FindLoadedScene(_sceneName); }

void LocationArtScene::SetRootsActive(bool active) {
    if (auto scene = FindScene()) {
        for (const auto& root : scene->Roots())
            if (!root->IsGone()) root->SetActive(active);
        return;
    }
    // Outside a scene of its own (tests, a template placed by hand) the component's node is the root.
    GetNode().SetActive(active);
}

void LocationArtScene::Deactivate() { SetRootsActive(false); }

void LocationArtScene::ActivateCutsceneCamera() {
    if (cutsceneCameraGameObject) cutsceneCameraGameObject->SetActive(true);
}

// The split mode component is optional, unlike the camera and the bounds: none found is no error,
// and later uses test the reference first.
void LocationArtScene::InitSplitModeController() {
    _splitModeController = cutsceneCameraGameObject->GetComponent<SplitModeController>();
    if (_splitModeController) _splitModeController->Initialize(_cutsceneCamera);
}

void LocationArtScene::DeactivateCutsceneCamera() {
    if (cutsceneCameraGameObject) cutsceneCameraGameObject->SetActive(false);
}

void LocationArtScene::StopTrackingSplitModeController() {
    if (_splitModeController) _splitModeController->StopTracking();
}

// With a rooms root named "Rooms" the prefix is "Rooms/", so "Rooms/Hall/Sofa" is searched as
// "Hall/Sofa". The slash belongs to the prefix, so "Rooms2/Hall" gives none, and so does "Rooms/"
// with nothing after it.
Core::Ref<Stage::Node> LocationArtScene::FindDecorObject(const std::string& scenePath) const {
    if (!roomsRootGameObject) return {};
    const std::string prefix = roomsRootGameObject->Name() + "/";
    if (scenePath.size() <= prefix.size() || scenePath.compare(0, prefix.size(), prefix) != 0) return {};
    return roomsRootGameObject->Find(std::string_view(scenePath).substr(prefix.size()));
}

void LocationArtScene::Dispose() {
    _cutsceneCamera = {};
    _cameraBounds = {};
    _locationId = 0;
    if (_splitModeController) _splitModeController->Dispose();
    _splitModeController = {};
    // FindScene goes by _sceneName, so the name is cleared only after this lookup. If no scene of
    // that name is loaded, nothing is unloaded.
    if (auto scene = FindScene()) Stage::World::Instance().UnloadScene(scene);
    _sceneName.clear();
}

}  // namespace Quorlin::Game
