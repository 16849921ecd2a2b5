#pragma once

#include <glm/vec3.hpp>

#include "base/Ref.h"

namespace Quorlin::Stage {

class BoxCollider;

/// A half-line: where it starts and the way it goes (a unit vector).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// Where a ray met a collider.
struct RaycastHit {
    Core::Ref<BoxCollider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;  ///< from the ray's origin
};

}  // namespace Quorlin::Stage
