#pragma once

#include <glm/vec3.hpp>

#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// A sphere (or, with a length, a capsule along the node's x axis) on a bone that keeps cloth
/// out of the body. Cloth components list the colliders they respect.
class ClothCollider : public Component {
    STAGE_COMPONENT(ClothCollider)
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Length() const { return _length; }
    void SetLength(float length) { _length = length; }
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) { _center = center; }

    void Bind(Core::Fields& fields) override;

private:
    float _radius = 0.1f;
    float _length = 0.0f;
    glm::vec3 _center{0.0f};
};

}  // namespace Quorlin::Stage
