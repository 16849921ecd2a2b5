/*
 * Registers the collider and binds its shape fields after those of the Component base.
 */
#include "stage/cloth/ClothCollider.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Stage {

STAGE_REGISTER(ClothCollider);

void ClothCollider::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _radius, _length, _center);
}

}  // namespace Quorlin::Stage
