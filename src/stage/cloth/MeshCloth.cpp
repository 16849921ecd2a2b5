/*
 * Extends Cloth's binding and bone replacement to the deformer's bone list.
 */
#include "stage/cloth/MeshCloth.h"

#include "stage/mesh/BoneMap.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(MeshCloth);

void MeshCloth::Bind(Core::Fields& fields) {
    Cloth::Bind(fields);
    FIELDS(fields, _deformerBones);
}

void MeshCloth::ReplaceBones(const BoneMap& map) {
    Cloth::ReplaceBones(map);
    // Both lists go through the same map, keeping them on one skeleton.
    map.Apply(_deformerBones);
}

}  // namespace Quorlin::Stage
