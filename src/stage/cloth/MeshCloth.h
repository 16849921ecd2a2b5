#pragma once

#include "stage/cloth/Cloth.h"

namespace Quorlin::Stage {

/// Cloth that moves the vertices of a skinned mesh (a skirt, long hair): besides its own bones it
/// keeps the bones of its mesh deformer, which are replaced with them.
class MeshCloth : public Cloth {
    STAGE_COMPONENT(MeshCloth)
public:
    const std::vector<Core::Ref<Node>>& DeformerBones() const { return _deformerBones; }
    void SetDeformerBones(std::vector<Core::Ref<Node>> bones) { _deformerBones = std::move(bones); }
    void ReplaceBones(const BoneMap& map) override;

    void Bind(Core::Fields& fields) override;

private:
    std::vector<Core::Ref<Node>> _deformerBones;
};

}  // namespace Quorlin::Stage
