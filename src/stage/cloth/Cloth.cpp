/*
 * Binds the references every cloth keeps, passes its bones through a BoneMap when they are
 * replaced, and maintains the collider list.
 */
#include "stage/cloth/Cloth.h"

#include <algorithm>

#include "stage/cloth/BoneCloth.h"
#include "stage/cloth/ClothCollider.h"
#include "stage/mesh/BoneMap.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

// A bone cloth has nothing of its own beyond what every cloth keeps; it registers here.
STAGE_REGISTER(BoneCloth);

void Cloth::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _bones, _colliders, _influenceTarget);
}

void Cloth::ReplaceBones(const BoneMap& map) { map.Apply(_bones); }

void Cloth::AddCollider(Core::Ref<ClothCollider> collider) {
    if (!collider) return;
    // Colliders are compared by the object they point to, so two references to one collider count
    // as the same.
    const bool listed =
        std::any_of(_colliders.begin(), _colliders.end(), [&](const auto& c) { return c.Raw() == collider.Raw(); });
    if (!listed) _colliders.push_back(std::move(collider));
}

void Cloth::RemoveCollider(const ClothCollider* collider) {
    // A collider that is not listed leaves the list unchanged.
    std::erase_if(_colliders, [&](const auto& c) { return c.Raw() == collider; });
}

}  // namespace Quorlin::Stage
