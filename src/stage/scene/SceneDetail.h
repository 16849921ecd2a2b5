#pragma once

// Internal to the scene: the hook walks and the world's lists. Not for game code.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "stage/scene/World.h"

namespace Quorlin::Stage {

/// The scene's own bookkeeping, shared by Node, Component and World.
struct SceneDetail {
    static World::Impl& Lists();

    /// Created, enable and start queueing for one component on a node that is active.
    static void Awaken(Component& component);
    /// Hooks for a subtree that just became active in the hierarchy.
    static void Activate(Node& node);
    /// Hooks for a subtree that just became inactive in the hierarchy.
    static void Deactivate(Node& node);
    static void SetHierarchyFlags(Node& node, bool parentActive);
    /// After a move or a change of its own flag: the node's branch takes the state its parent
    /// and flag give it, and runs the hooks when that state changed.
    static void UpdateActivity(Node& node);
    static void DestroyComponent(Component& component);
    static void DestroyNode(Node& node);
    static void Register(Component& component);

    static RoutineHandle StartRoutine(Component& owner, Core::Routine routine);
    static void StopRoutine(Component& owner, RoutineHandle handle);
    static void StopRoutines(Component& owner);
    static void SetParentRaw(Node& node, Node* parent, Scene* scene, int index);
};

}  // namespace Quorlin::Stage
