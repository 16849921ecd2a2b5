/*
 * Brings a location's art scene into the world on request and keeps it in a map by location id.
 * The work is a serial process: get the bundle and its atlases, build the scene, register the
 * component found in it, then run that component's own init process. The map entry marks an id as
 * provided, so a request for a registered id gets an empty process, and GetArtScene returns none
 * until registration. Dispose empties the map, after which an id goes through all the steps again.
 */
#include "location/screen/LocationArtSceneStorage.h"

#include <stdexcept>
#include <vector>

#include "framework/Debug.h"
#include "framework/process/ProcessFactory.h"
#include "framework/process/SerialProcess.h"
#include "library/core/BundleLibItem.h"
#include "library/records/story/LocationLibItem.h"
#include "library/records/story/LocationLibrary.h"
#include "location/screen/LocationArtScene.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game {
namespace {

// Progress weights of the providing steps.
constexpr float kPreloadWeight = 13.0f;
constexpr float kLoadWeight = 7.0f;
// Init weighs as much as the two steps before it together: 13 + 7 = 20.
constexpr float kInitWeight = 20.0f;

// Turns the instance and its direct children into roots; deeper nodes stay under their parents.
// The children are copied to a list first, because SetParent changes the child list that would
// otherwise be walked.
void UnpackRoots(const Core::Ref<Stage::Node>& instance) {
    instance->SetParent({}, false);
    std::vector<Core::Ref<Stage::Node>> children;
    for (const auto& child : instance->Children()) children.emplace_back(child);
    for (const auto& child : children) child->SetParent({}, true);
}

// Throws when the library, the record or the asset controller is missing. A missing library ends
// in the same error as a missing record.
Core::Shared<IAssetFactory> FactoryOf(int locationId) {
    auto library = LocationLibrary::Instance();
    auto location = library ? library->GetItem(locationId) : nullptr;
    if (!location)
        throw std::runtime_error("LocationArtSceneStorage: no location record " + std::to_string(locationId));
    auto assets = GameAssetsController::Instance();
    if (!assets) throw std::runtime_error("LocationArtSceneStorage: no asset controller");
    return assets->GetAssetFactory(location->AssetBundle(), true);
}

}  // namespace

void LocationArtSceneStorage::ProvideArtScene(int locationId, Done onDone) {
    GetArtSceneProvidingProcess(locationId)->Execute(std::move(onDone));
}

Core::Shared<Core::Process> LocationArtSceneStorage::GetArtSceneProvidingProcess(int locationId) {
    if (_artScenesByLocationId.count(locationId)) return Core::ProcessFactory::CreateEmpty();
    auto process = Core::MakeShared<Core::SerialProcess>();
    process
        ->AddAsyncAction(Core::Callback<void(int, Done)>(this, &LocationArtSceneStorage::PreloadArtSceneAssets),
                         locationId)
        ->SetWeight(kPreloadWeight);
    process->AddAsyncAction(Core::Callback<void(int, Done)>(this, &LocationArtSceneStorage::LoadArtScene), locationId)
        ->SetWeight(kLoadWeight);
    process->AddSyncAction(Core::Callback<void(int)>(this, &LocationArtSceneStorage::Register), locationId);
    // The component is not in the map yet while this process is being put together. The lazy item
    // looks it up when its turn comes, after Register has stored it; an earlier lookup would make
    // at() throw.
    process
        ->AddLazyItem(Core::Callback<Core::Shared<Core::Process>()>(
            this, [this, locationId] { return _artScenesByLocationId.at(locationId)->CreateInitProcess(); }))
        ->SetWeight(kInitWeight);
    return process;
}

Core::Ref<LocationArtScene> LocationArtSceneStorage::GetArtScene(int locationId) const {
    auto found = _artScenesByLocationId.find(locationId);
    return found == _artScenesByLocationId.end() ? Core::Ref<LocationArtScene>() : found->second;
}

void LocationArtSceneStorage::PreloadArtSceneAssets(int locationId, Done onDone) {
    auto factory = FactoryOf(locationId);
    // The scene's sprites are drawn by name, so its atlases are in before the scene is built.
    factory->HandleOnBundleReady(Done(this, [factory, onDone] { factory->PreloadAllAtlases(onDone); }));
    // A failed bundle leads to the alert, whose callback starts this method again with the same
    // onDone. The serial process therefore stays on this step until a preload succeeds.
    factory->HandleOnBundleError(
        Done(this, [this, locationId, onDone] { RetryPreloadAfterAlert(locationId, onDone); }));
}

// Nothing waits for this early start, so a missing library, record or controller is not an error
// here, unlike in FactoryOf.
void LocationArtSceneStorage::PreloadShippedArtAhead(int locationId) {
    auto library = LocationLibrary::Instance();
    auto location = library ? library->GetItem(locationId) : nullptr;
    auto bundle = location ? location->AssetBundle() : nullptr;
    if (auto assets = GameAssetsController::Instance()) assets->PreloadShippedAtlasesAhead(bundle);
}

void LocationArtSceneStorage::RetryPreloadAfterAlert(int locationId, Done onDone) {
    Core::Debug::LogWarning("ALERT: location art scene");
    GameWindowManager::OpenInternetAlertWindow(
        Done(this, [this, locationId, onDone] { PreloadArtSceneAssets(locationId, onDone); }), false);
}

void LocationArtSceneStorage::LoadArtScene(int locationId, Done onDone) {
    const auto name = LocationArtScene::GetSceneName(locationId);
    // A scene already loaded under this name is used as it is, and Register then takes the
    // component from it.
    if (LocationArtScene::FindLoadedScene(name)) {
        onDone();
        return;
    }
    auto scene = Stage::World::Instance().AddScene(name);
    // The template is built under a holder in the new scene; its root (with the LocationArtScene)
    // and the root's children then become the roots of the scene, as the art scene expects.
    auto holder = Stage::Node::Create(name + ".loading", *scene);
    auto placed = IAssetFactory::Instantiated(this, [holder, onDone](Core::Ref<Stage::Node> instance) {
        // The instance has to leave the holder before the holder is destroyed. An empty instance
        // still reaches onDone, and the failure then shows in Register, which finds no component
        // and throws.
        if (instance) UnpackRoots(instance);
        if (holder) holder->Destroy();
        onDone();
    });
    FactoryOf(locationId)->InstantiateObjectAsync(name, placed, holder, false);
}

// Looks at the roots themselves and not below them, which is why the template's root must have
// been made a root of the scene. It throws rather than return none, so Register uses the result
// unchecked.
Core::Ref<LocationArtScene> LocationArtSceneStorage::FindArtSceneInstanceAfterLoad(int locationId) const {
    const auto name = LocationArtScene::GetSceneName(locationId);
    if (auto scene = LocationArtScene::FindLoadedScene(name)) {
        for (const auto& root : scene->Roots()) {
            if (root->IsGone()) continue;
            if (auto artScene = root->GetComponent<LocationArtScene>()) return artScene;
        }
    }
    throw std::runtime_error("LocationArtScene component not found in loaded scene: " + name);
}

// Runs between building and init, since the init step needs both the map entry and the scene name
// that SetLocationId sets.
void LocationArtSceneStorage::Register(int locationId) {
    auto artScene = FindArtSceneInstanceAfterLoad(locationId);
    artScene->SetLocationId(locationId);
    _artScenesByLocationId[locationId] = artScene;
}

// An entry whose component no longer exists is skipped; the others unload their scenes before the
// map is cleared.
void LocationArtSceneStorage::Dispose() {
    for (auto& [id, artScene] : _artScenesByLocationId)
        if (artScene) artScene->Dispose();
    _artScenesByLocationId.clear();
}

}  // namespace Quorlin::Game
