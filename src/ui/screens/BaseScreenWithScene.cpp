/*
 * Sets up a screen that lives in its own engine scene. The set-up is a serial process: load the
 * scene, find its root component, tell the subclass, then let the subclass finish with its own
 * asynchronous step. Each step leaves its result in a member for the next, so their order matters.
 * Disposal unloads the scene by the same name it was loaded with.
 */
#include "ui/screens/BaseScreenWithScene.h"

#include "framework/Debug.h"
#include "framework/audio/GameAudioController.h"
#include "framework/process/SerialProcess.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "ui/screens/BaseScreenScene.h"
#include "ui/screens/ScreenSceneLoader.h"

namespace Quorlin::Game {

BaseScreenWithScene::BaseScreenWithScene(std::string name, std::string engineSceneName)
    : BaseScreen(std::move(name)), _engineSceneName(std::move(engineSceneName)) {}

void BaseScreenWithScene::PerformInit(Core::Callback<void()> onDone) {
    auto process = Core::MakeShared<Core::SerialProcess>();
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &BaseScreenWithScene::LoadScene))
        ->SetWeight(SCENE_LOAD_WEIGHT);
    process->AddSyncAction(Core::Callback<void()>(this, &BaseScreenWithScene::FindScene));
    process->AddSyncAction(Core::Callback<void()>(this, &BaseScreenWithScene::NotifySceneInitialized));
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &BaseScreenWithScene::RunInit2));
    // Assigned before Execute, because FindScene needs it to stop the process and may run before
    // Execute returns.
    _initProcess = process;
    process->Execute(std::move(onDone));
}

void BaseScreenWithScene::LoadScene(Core::Callback<void()> onDone) {
    ScreenSceneLoader::Load(_engineSceneName, Core::Callback<void(Core::Ref<Stage::Scene>)>(
                                                  this, [this, onDone](Core::Ref<Stage::Scene> scene) {
                                                      _loadedScene = scene;
                                                      onDone();
                                                  }));
}

// Looks at the root nodes only, not at their children, skips those already gone and takes the
// first that carries the component.
void BaseScreenWithScene::FindScene() {
    if (_loadedScene) {
        for (const auto& root : _loadedScene->Roots()) {
            if (root->IsGone()) continue;
            if (auto component = root->GetComponent<BaseScreenScene>()) {
                _scene = component;
                return;
            }
        }
    }
    // The set-up ends here for good and Init never calls back. The error is logged rather than
    // thrown through the set-up's steps, which would keep them waiting for ever.
    if (auto process = _initProcess.Lock()) process->KillIfIncomplete();
    Core::Debug::LogError("BaseSceneForScreen component not found in loaded scene '" + _engineSceneName + "'");
}

// Reached only when FindScene succeeded, so subclasses get a component that was found.
void BaseScreenWithScene::NotifySceneInitialized() { OnSceneInitialized(_scene); }

// The screen's Init completes only once PerformInit2 calls `onDone`; an override that never does
// leaves the screen in Initializing.
void BaseScreenWithScene::RunInit2(Core::Callback<void()> onDone) { PerformInit2(std::move(onDone)); }

void BaseScreenWithScene::PerformDispose() { ScreenSceneLoader::Unload(_engineSceneName); }

// Does nothing until the scene component has been found, since the sound needs it as owner.
void BaseScreenWithScene::PlayClip(const std::string& clipName, float volume, bool loop, Core::EType type) {
    if (_scene) Core::GameAudioController::PlaySound(*_scene, clipName, volume, loop, type);
}

}  // namespace Quorlin::Game
