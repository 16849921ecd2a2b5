#pragma once

#include <string>

#include "base/Ref.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Core {

/// Finding the one component of a type in the loaded scenes, and making objects that survive
/// scene loads: those live as roots of a scene of their own that no screen unloads.
class ComponentUtility {
public:
    /// The first component of type T on an active object of any loaded scene, or none.
    template <class T>
    static Ref<T> FindObjectOfType() {
        for (const auto& scene : Stage::World::Instance().Scenes()) {
            if (!scene) continue;
            for (const auto& root : scene->Roots())
                if (auto found = root->GetComponentInChildren<T>()) return found;
        }
        return {};
    }

    /// The one component of type T: an existing one wherever it is (left as it is), else a new one
    /// on a new object called `name` that survives scene loads.
    template <class T>
    static Ref<T> FindOrCreateDontDestroyable(std::string name) {
        if (auto found = FindObjectOfType<T>()) return found;
        return CreateDontDestroyable(std::move(name))->template AddComponent<T>();
    }

    /// A new object that survives scene loads.
    static Ref<Stage::Node> CreateDontDestroyable(std::string name);
    /// The scene that holds such objects, made on first need.
    static Stage::Scene& PersistentScene();
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";
};

}  // namespace Quorlin::Core
