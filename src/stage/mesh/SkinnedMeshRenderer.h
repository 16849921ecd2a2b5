#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stage/mesh/BoneMap.h"
#include "stage/mesh/MeshRenderer.h"

namespace Quorlin::Stage {

/// A mesh renderer whose mesh bends with bones and blend shapes, on the CPU, every frame it draws.
/// The bone list can be replaced (a skin moves onto the character's skeleton by bone names).
///
///     <SkinnedMeshRenderer sprite="emma/dress" grid="2 6" rootBone="#Skeleton/hips"
///                          boneNames="hips spine chest" blendShapes="smile:7:0:-3:8:0:-3"/>
///
/// A card declared in a template has no weights of its own: when it is first drawn or its bones
/// are first replaced, each vertex is bound to its two nearest bones, shared as it lies along the
/// line between them (wholly the nearer one's up to that bone), with the bones where they stand
/// then as the bind pose. `boneNames` are found below `rootBone`
/// (breadth first); `bones` may list the bones by reference instead. A blend shape is written as
/// name:vertex:dx:dy[:vertex:dx:dy...] in the card's units.
class SkinnedMeshRenderer : public MeshRenderer {
    STAGE_COMPONENT(SkinnedMeshRenderer)
public:
    const std::vector<Core::Ref<Node>>& Bones() const { return _bones; }
    /// Replaces the bone list (same count and order as the mesh's bind poses).
    void SetBones(std::vector<Core::Ref<Node>> bones);
    const Core::Ref<Node>& RootBone() const { return _rootBone; }
    void SetRootBone(Core::Ref<Node> root) {
        _rootBone = std::move(root);
        _namesResolved = false;
    }
    /// Moves onto another skeleton: each bone becomes the first of `masters` with its name, and so
    /// does the root bone. A bone without a namesake keeps its place and is logged as an error of
    /// the art. Returns the map it used (old bone -> new bone), for the cloth of the same skin.
    BoneMap RebindByName(std::span<const Core::Ref<Node>> masters);

    int BlendShapeCount();
    std::string_view GetBlendShapeName(int index);
    /// -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(std::string_view name);
    /// 0 to 100 (full shape); 0 for an index out of range.
    float GetBlendShapeWeight(int index) const;
    /// Out-of-range indices are ignored.
    void SetBlendShapeWeight(int index, float weight);
    /// By shape name; false (and nothing changes) when the mesh has no such shape.
    bool TrySetBlendShapeWeight(std::string_view name, float weight);

    /// The box the art says the mesh fills, in the root bone's space (or the node's).
    const Bounds& LocalBounds() const { return _localBounds; }
    void SetLocalBounds(Bounds bounds) { _localBounds = bounds; }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;

protected:
    void Deform(Mesh& mesh, std::vector<glm::vec3>& out) override;

private:
    void EnsureBound(Mesh& mesh);
    void ResolveBoneNames();
    void ApplyDeclaredShapes(Mesh& mesh);

    std::vector<Core::Ref<Node>> _bones;
    Core::Ref<Node> _rootBone;
    std::vector<std::string> _boneNames;
    std::vector<std::string> _declaredShapes;
    std::vector<float> _weights;
    Bounds _localBounds;
    bool _bound = false;
    bool _namesResolved = false;   // `_boneNames` were looked for below `_rootBone`
    std::uint64_t _shapesFor = 0;  // the mesh version the declared shapes were added to
    std::vector<glm::vec3> _blended;
    std::vector<glm::mat4> _skinMatrices;
};

}  // namespace Quorlin::Stage
