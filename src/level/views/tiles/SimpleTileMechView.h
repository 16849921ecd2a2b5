#pragma once

#include "engine/rules/sources/SimpleTileMech.h"
#include "level/views/IMjTileParentMechView.h"
#include "level/views/MechView.h"

namespace Quorlin::Game {

/// The parent view of the engine's tiles: makes the view of each tile.
class SimpleTileMechView : public MechViewT<Engines::SimpleTileMech>, public IMjTileParentMechView {
public:
    int MechId() const override;
    Core::Shared<BaseMjTileView> CreateTileView(Engines::MjTile& tile, Core::Ref<Stage::Node> layer) override;

protected:
    void PerformLoad() override {}
    void PerformClear() override {}
};

}  // namespace Quorlin::Game
