#pragma once

#include <string>

#include "framework/audio/AudioController.h"
#include "ui/screens/BaseScreen.h"

namespace Quorlin::Core {
class SerialProcess;
}

namespace Quorlin::Stage {
class Scene;
}

namespace Quorlin::Game {

class BaseScreenScene;

/// A screen that owns an engine scene (the level and the two dressing rooms): its set-up loads
/// the scene additively, finds the scene's root component and lets the screen finish its own
/// set-up; its disposal unloads the scene without waiting.
class BaseScreenWithScene : public BaseScreen {
public:
    static constexpr float SCENE_LOAD_WEIGHT = 7.0f;

    /// Plays a named clip with the scene component's object as its owner.
    void PlayClip(const std::string& clipName, float volume, bool loop, Core::EType type);

protected:
    BaseScreenWithScene(std::string name, std::string engineSceneName);

    void PerformInit(Core::Callback<void()> onDone) override;
    void PerformDispose() override;
    virtual void OnSceneInitialized(Core::Ref<BaseScreenScene> scene) { (void)scene; }
    virtual void PerformInit2(Core::Callback<void()> onDone) { onDone(); }

    std::string _engineSceneName;
    Core::Ref<BaseScreenScene> _scene;

private:
    void LoadScene(Core::Callback<void()> onDone);
    void FindScene();
    void NotifySceneInitialized();
    void RunInit2(Core::Callback<void()> onDone);

    Core::Ref<Stage::Scene> _loadedScene;
    Core::Ref<Core::SerialProcess> _initProcess;
};

}  // namespace Quorlin::Game
