#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "base/Ref.h"
#include "stage/physics/Ray.h"

namespace Quorlin::Stage {

class BoxCollider;

/// Ray casts against every box collider that is enabled on an active node.
class Physics {
public:
    /// Colliders on this layer are skipped by the default mask.
    static constexpr int IgnoreRaycastLayer = 2;
    /// Every layer but IgnoreRaycastLayer.
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The nearest hit within `maxDistance` on the layers of `layerMask`.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             std::uint32_t layerMask = DefaultRaycastLayers);
    /// Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              std::uint32_t layerMask = DefaultRaycastLayers);
    /// The nearest hits, as many as `buffer` holds, nearest first; returns how many were written.
    /// Nothing is allocated once the collider list has grown.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance = Infinity,
                               std::uint32_t layerMask = DefaultRaycastLayers);

    /// The colliders taking part, in the order they were enabled (BoxCollider keeps the list).
    static const std::vector<Core::Ref<BoxCollider>>& Colliders();
    static void Register(BoxCollider& collider);
    static void Unregister(const BoxCollider& collider);
};

}  // namespace Quorlin::Stage
