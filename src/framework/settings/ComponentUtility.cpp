/*
 * Keeps one scene, found by its name, for objects that must outlive screen changes, and creates
 * nodes in it.
 */
#include "framework/settings/ComponentUtility.h"

namespace Quorlin::Core {

Stage::Scene& ComponentUtility::PersistentScene() {
    auto& world = Stage::World::Instance();
    // A scene of this name that is already unloading is passed over and a new one added, as nodes
    // placed in it would go with it.
    for (const auto& scene : world.Scenes())
        if (scene && scene->Name() == PersistentSceneName && !scene->IsUnloading()) return *scene.Lock();
    return *world.AddScene(PersistentSceneName).Lock();
}

Ref<Stage::Node> ComponentUtility::CreateDontDestroyable(std::string name) {
    return Stage::Node::Create(std::move(name), PersistentScene());
}

}  // namespace Quorlin::Core
