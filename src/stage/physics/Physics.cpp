/*
 * Holds the one list of enabled box colliders and casts rays against it. A cast goes through the
 * list, drops dead, inactive or masked-out colliders with Takes, and leaves the geometry to the
 * collider; the public casts differ in how they keep and order the hits.
 */
#include "stage/physics/Physics.h"

#include <algorithm>

#include "stage/physics/BoxCollider.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

namespace PhysicsLocal {

std::vector<Ref<BoxCollider>>& Registered() {
    static std::vector<Ref<BoxCollider>> colliders;
    return colliders;
}

bool Takes(const BoxCollider& collider, std::uint32_t layerMask) {
    if (!collider.IsActiveAndEnabled()) return false;
    const int layer = collider.GetNode().Layer();
    // The range test comes first because shifting a 32-bit mask by a negative amount or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (layerMask >> layer & 1u);
}

/// Every hit, unsorted, into `hits` (cleared first).
void CollectHits(const Ray& ray, float maxDistance, std::uint32_t layerMask, std::vector<RaycastHit>& hits) {
    hits.clear();
    for (const auto& collider : Registered()) {
        if (!collider || !Takes(*collider, layerMask)) continue;
        if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(std::move(*hit));
    }
}

bool Nearer(const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; }

}  // namespace PhysicsLocal
using namespace PhysicsLocal;

void Physics::Register(BoxCollider& collider) {
    auto& list = Registered();
    std::erase_if(list, [](const Ref<BoxCollider>& entry) { return !entry; });
    // Guards against a second entry, which would report the same collider twice in RaycastAll.
    if (std::none_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == &collider; }))
        list.emplace_back(&collider);
}

void Physics::Unregister(const BoxCollider& collider) {
    std::erase_if(Registered(), [&](const Ref<BoxCollider>& entry) { return !entry || entry.Get() == &collider; });
}

const std::vector<Ref<BoxCollider>>& Physics::Colliders() { return Registered(); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<RaycastHit> nearest;
    for (const auto& collider : Registered()) {
        if (!collider || !Takes(*collider, layerMask)) continue;
        auto hit = collider->Raycast(ray, maxDistance);
        // Strictly less, so of equal distances the collider registered first wins.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = std::move(hit);
    }
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    CollectHits(ray, maxDistance, layerMask, hits);
    // Stable, so hits at equal distance stay in registration order, matching Raycast.
    std::stable_sort(hits.begin(), hits.end(), Nearer);
    return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> buffer, float maxDistance, std::uint32_t layerMask) {
    static std::vector<RaycastHit> hits;  // grows once to the number of colliders, then reused
    CollectHits(ray, maxDistance, layerMask, hits);
    const std::size_t count = std::min(buffer.size(), hits.size());
    // Only the first count places get sorted: 10 hits into a buffer of 3 orders the nearest 3.
    // Buffer entries past the count keep their old contents.
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count), hits.end(), Nearer);
    std::copy_n(hits.begin(), count, buffer.begin());
    // Drops the hits' collider references but keeps the capacity for the next call.
    hits.clear();
    return static_cast<int>(count);
}

}  // namespace Quorlin::Stage
