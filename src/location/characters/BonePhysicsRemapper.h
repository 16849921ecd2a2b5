#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Cloth;
class ClothCollider;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// Moves a skin made on its own copy of the skeleton onto the character's skeleton: its skinned
/// meshes and cloth components are rebound, by bone name, to the character's bones and colliders.
class BonePhysicsRemapper : public Stage::Component {
    STAGE_COMPONENT(BonePhysicsRemapper)
public:
    using Bones = std::vector<Core::Ref<Stage::Node>>;
    using Colliders = std::vector<Core::Ref<Stage::ClothCollider>>;

    /// Rebinds what is active below this object onto the given skeleton.
    void Remap(const Bones& masterBones, const Colliders& colliders);
    /// How many times a remap has run (the character remaps on instantiation, a self-remapper on start).
    int RemapCount() const { return _remapCount; }

    void Bind(Core::Fields& fields) override;
    void OnStart() override;

    bool remapBones = true;
    bool remapPhysics = true;
    std::string influenceTargetName;
    Core::Ref<Stage::Cloth> influenceTargetDestination;
    bool remapInGameOnStart = false;

private:
    int _remapCount = 0;
};

}  // namespace Quorlin::Game
