/*
 * Loads a screen's scene through a replaceable loader, or from a template when none is set, and
 * unloads scenes by name. The caller gets the scene through onLoaded, not as a return value.
 */
#include "ui/screens/ScreenSceneLoader.h"

#include "framework/Juggler.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {

namespace {
// The static lives inside the function, so it is built on first use, however early SetLoader is
// called.
ScreenSceneLoader::LoadFunction& Custom() {
    static ScreenSceneLoader::LoadFunction loader;
    return loader;
}

constexpr int kLoadFrames = 1;

// The lambda copies the name and callback because it runs after this call has returned.
void LoadFromTemplate(const std::string& sceneName, Core::Callback<void(Core::Ref<Stage::Scene>)> onLoaded) {
    Core::Juggler::InvokeAfterWaitFrame(
        Core::Callback<void()>::Unowned([sceneName, onLoaded] {
            auto scene = Stage::World::Instance().AddScene(sceneName);
            // The template is built under a holder of the new scene, then its root becomes a root there.
            auto holder = Stage::Node::Create(sceneName, *scene.Lock());
            // With no template the scene stays empty, but onLoaded still runs.
            if (auto root = Stage::Templates::Instantiate(ScreenSceneLoader::TEMPLATE_FOLDER + sceneName, holder))
                root->SetParent({}, false);
            // The root has left the holder by now; destroyed earlier, the holder would take it
            // along.
            holder->Destroy();
            onLoaded(scene);
        }),
        kLoadFrames);
}
}  // namespace

void ScreenSceneLoader::Load(const std::string& sceneName, Core::Callback<void(Core::Ref<Stage::Scene>)> onLoaded) {
    if (Custom())
        Custom()(sceneName, std::move(onLoaded));
    else
        LoadFromTemplate(sceneName, std::move(onLoaded));
}

void ScreenSceneLoader::Unload(const std::string& sceneName) {
    auto& world = Stage::World::Instance();
    for (const auto& scene : world.Scenes())
        if (scene && scene->Name() == sceneName && !scene->IsUnloading()) world.UnloadScene(scene);
}

void ScreenSceneLoader::SetLoader(LoadFunction loader) { Custom() = std::move(loader); }

}  // namespace Quorlin::Game
