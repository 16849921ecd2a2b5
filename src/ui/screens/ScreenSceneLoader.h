#pragma once

#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Scene;
}

namespace Quorlin::Game {

/// Loads and unloads the engine scene of a screen. A scene is the additive scene of that name
/// whose roots come from the template "scenes/<name>"; it arrives a frame later, as a scene loaded
/// in the background does. Tests put their own loader in.
class ScreenSceneLoader {
public:
    using LoadFunction =
        std::function<void(const std::string& sceneName, Core::Callback<void(Core::Ref<Stage::Scene>)> onLoaded)>;
    static constexpr const char* TEMPLATE_FOLDER = "scenes/";

    static void Load(const std::string& sceneName, Core::Callback<void(Core::Ref<Stage::Scene>)> onLoaded);
    /// Starts unloading the scene of that name and does not wait for it.
    static void Unload(const std::string& sceneName);
    /// Replaces the loader; empty restores the template loader.
    static void SetLoader(LoadFunction loader);
};

}  // namespace Quorlin::Game
