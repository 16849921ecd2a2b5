#pragma once

#include <vector>

#include "stage/scene/Component.h"

namespace Quorlin::Stage {

class BoneMap;
class ClothCollider;
class Node;

/// What the cloth components of hair and clothes share: the bones they move, the colliders they
/// respect and the bone whose world movement they follow (the world-influence target). The
/// simulation itself is not run: what the game needs of cloth is that a skin moved onto a
/// character keeps these bound to the character's skeleton.
class Cloth : public Component {
public:
    const std::vector<Core::Ref<Node>>& Bones() const { return _bones; }
    void SetBones(std::vector<Core::Ref<Node>> bones) { _bones = std::move(bones); }
    /// Replaces every mapped bone (and, in a mesh cloth, its deformer's bones).
    virtual void ReplaceBones(const BoneMap& map);

    const std::vector<Core::Ref<ClothCollider>>& Colliders() const { return _colliders; }
    /// Adds a collider once; a second add of the same one changes nothing.
    void AddCollider(Core::Ref<ClothCollider> collider);
    void RemoveCollider(const ClothCollider* collider);

    const Core::Ref<Node>& InfluenceTarget() const { return _influenceTarget; }
    void SetInfluenceTarget(Core::Ref<Node> target) { _influenceTarget = std::move(target); }

    void Bind(Core::Fields& fields) override;

private:
    std::vector<Core::Ref<Node>> _bones;
    std::vector<Core::Ref<ClothCollider>> _colliders;
    Core::Ref<Node> _influenceTarget;
};

}  // namespace Quorlin::Stage
