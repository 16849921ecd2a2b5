/*
 * Measures how deep a sole marker filled in by Bind lies: its position is converted to the node's
 * local space and y is negated, so -0.08 becomes 0.08.
 */
#include "location/characters/ShoesHeightLocator.h"

#include "base/Log.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

void ShoesHeightLocator::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _shoesBottom);
}

float ShoesHeightLocator::ShoeHeight() const {
    if (!_shoesBottom) {
        Core::Log::Error(
            "Компонент ShoesHeightLocator: поле shoes bottom не установлено -> нужно пофиксить префаб обуви в "
            "артдесе (3D)");
        return 0.0f;
    }
    return -GetNode().InverseTransformPoint(_shoesBottom->Position()).y;
}

STAGE_REGISTER(ShoesHeightLocator);

}  // namespace Quorlin::Game
