/*
 * Keeps a box in its node's local space, enters it in the Physics list while enabled, and works
 * out ray hits and world bounds from the node's matrices on each call. Raycast does not test
 * whether the collider is active; Physics does that before calling it.
 */
#include "stage/physics/BoxCollider.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>

#include "stage/physics/Physics.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(BoxCollider);

void BoxCollider::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _center, _size);
}

void BoxCollider::OnEnable() { Physics::Register(*this); }

void BoxCollider::OnDisable() { Physics::Unregister(*this); }

// The list must not keep an entry for a destroyed collider; after OnDisable this finds nothing
// left to remove.
BoxCollider::~BoxCollider() { Physics::Unregister(*this); }

Bounds BoxCollider::WorldBounds() const {
    const glm::mat4& m = GetNode().LocalToWorld();
    const glm::vec3 center = glm::vec3(m * glm::vec4(_center, 1.0f));
    // The extents of a turned box along the world axes: |M| x half size.
    const glm::mat3 axes(m);
    const glm::vec3 half = _size * 0.5f;
    glm::vec3 extents{0.0f};
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(axes[axis]) * std::abs(half[axis]);
    return {center, extents};
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // Slabs in the box's local space; distances stay world distances because the local direction
    // is not normalised (a point at t along the local ray is the world point at t).
    const Node& node = GetNode();
    const glm::mat4 toLocal = node.WorldToLocal();
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)) - _center;
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 half = glm::abs(_size) * 0.5f;
    float enter = 0.0f, leave = maxDistance;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces either runs between them throughout or misses;
        // dividing by a zero direction would give infinities or NaN.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return std::nullopt;
            continue;
        }
        // With half size 1, origin -5 and direction 1, t0 = 4 and t1 = 6, entered by the low face.
        // From 5 in direction -1 they come out swapped, and the high face is entered at 4.
        float t0 = (-half[axis] - origin[axis]) / direction[axis];
        float t1 = (half[axis] - origin[axis]) / direction[axis];
        float sign = -1.0f;  // entering through the low face
        if (t0 > t1) std::swap(t0, t1), sign = 1.0f;
        if (t0 > enter) enter = t0, enterAxis = axis, enterSign = sign;
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    // Negated so that a NaN maxDistance counts as a miss.
    if (!(enter <= maxDistance)) return std::nullopt;
    RaycastHit hit;
    hit.collider = Core::Ref<BoxCollider>(const_cast<BoxCollider*>(this));
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    // For a ray that starts inside, no axis raised enter above 0; the distance is 0 and the normal
    // stays as RaycastHit sets it.
    if (enterAxis >= 0) {
        glm::vec3 localNormal{0.0f};
        localNormal[enterAxis] = enterSign;
        // The inverse transpose of the world matrix keeps the normal at right angles to its face
        // under uneven scale.
        const glm::mat3 normalMatrix = glm::transpose(glm::mat3(toLocal));
        const glm::vec3 n = normalMatrix * localNormal;
        const float length = glm::length(n);
        hit.normal = length > 0 ? n / length : glm::vec3(0.0f);
    }
    return hit;
}

}  // namespace Quorlin::Stage
