#pragma once

#include "base/Ref.h"

namespace Quorlin::Engines {
class MjTile;
}
namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BaseMjTileView;

/// A view that creates and owns the views of the tiles whose parent is its mech.
class IMjTileParentMechView {
public:
    virtual ~IMjTileParentMechView() = default;
    virtual int MechId() const = 0;
    virtual Core::Shared<BaseMjTileView> CreateTileView(Engines::MjTile& tile, Core::Ref<Stage::Node> layer) = 0;
};

}  // namespace Quorlin::Game
