#pragma once

#include <glm/vec3.hpp>

#include <optional>

#include "stage/physics/Bounds.h"
#include "stage/physics/Ray.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// A box that ray casts hit: `center` and `size` in its node's local space, turned and scaled with
/// the node. Only colliders that are enabled on active nodes take part.
class BoxCollider : public Component {
    STAGE_COMPONENT(BoxCollider)
public:
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) { _center = center; }
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size) { _size = size; }

    /// The world-space axis-aligned box around the turned and scaled box.
    Bounds WorldBounds() const;
    /// Where the ray enters the box (or starts, when it starts inside), within `maxDistance`.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

    ~BoxCollider() override;
    void Bind(Core::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

}  // namespace Quorlin::Stage
