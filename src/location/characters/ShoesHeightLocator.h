#pragma once

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Marks the sole of a pair of shoes, so that the character can be lifted to stand on the floor.
class ShoesHeightLocator : public Stage::Component {
    STAGE_COMPONENT(ShoesHeightLocator)
public:
    /// How far the sole lies below the shoes root, in its own local space; 0 (logged) without a sole.
    float ShoeHeight() const;

    void Bind(Core::Fields& fields) override;

    Core::Ref<Stage::Node> _shoesBottom;
};

}  // namespace Quorlin::Game
