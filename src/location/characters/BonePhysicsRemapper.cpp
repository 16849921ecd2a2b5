/*
 * Rebinds a skin's meshes and cloth to another skeleton, either when a caller hands over bones and
 * colliders or by looking for the character above it on start. Mesh rebinding comes first because
 * it produces the bone map that the cloth components then use.
 */
#include "location/characters/BonePhysicsRemapper.h"

#include <stdexcept>

#include "base/Log.h"
#include "location/characters/SceneCharacter.h"
#include "stage/cloth/BoneCloth.h"
#include "stage/cloth/ClothCollider.h"
#include "stage/cloth/MeshCloth.h"
#include "stage/mesh/BoneMap.h"
#include "stage/mesh/SkinnedMeshRenderer.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

void BonePhysicsRemapper::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, remapBones, remapPhysics, influenceTargetName, influenceTargetDestination, remapInGameOnStart);
}

void BonePhysicsRemapper::Remap(const Bones& masterBones, const Colliders& colliders) {
    ++_remapCount;
    // Gathers the replacements from all the rebound meshes, so a cloth can follow bones that came
    // from several of them.
    Stage::BoneMap merged;
    if (remapBones)
        for (auto& mesh : GetNode().GetComponentsInChildren<Stage::SkinnedMeshRenderer>(false))
            merged.Merge(mesh->RebindByName(masterBones));
    auto rebind = [&](Stage::Cloth& cloth) {
        if (remapBones) cloth.ReplaceBones(merged);
        if (remapPhysics)
            for (auto& collider : colliders) cloth.AddCollider(collider);
    };
    for (auto& cloth : GetNode().GetComponentsInChildren<Stage::MeshCloth>(false)) rebind(*cloth);
    for (auto& cloth : GetNode().GetComponentsInChildren<Stage::BoneCloth>(false)) rebind(*cloth);
    // Needs both a name and a destination. A bone that is not found is logged and leaves the
    // destination's target as it was.
    if (!influenceTargetName.empty() && influenceTargetDestination) {
        auto target = Stage::BoneMap::FindByName(masterBones, influenceTargetName);
        if (target)
            influenceTargetDestination->SetInfluenceTarget(target);
        else
            Core::Log::Error("Could not find bone with name \"{}\" to serve as physics influence target",
                             influenceTargetName);
    }
}

void BonePhysicsRemapper::OnStart() {
    if (!remapInGameOnStart) return;
    // The search starts at the parent and stops at the nearest character, so a character component
    // on this same node is not considered.
    for (auto parent = GetNode().Parent(); parent; parent = parent->Parent()) {
        if (auto character = parent->GetComponent<SceneCharacter>()) {
            character->Remap(*this);
            return;
        }
    }
    // Reached only when the whole chain of parents has no character.
    throw std::runtime_error(
        fmt::format("Could not find {} component among parents of {}", "SceneCharacter", GetNode().Path()));
}

STAGE_REGISTER(BonePhysicsRemapper);

}  // namespace Quorlin::Game
