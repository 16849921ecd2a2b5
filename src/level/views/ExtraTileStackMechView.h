#pragma once

#include "base/Ref.h"
#include "engine/rules/sources/ExtraTileStackMech.h"
#include "level/views/MechView.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// The three stacks below the board that take tiles sent out of the bar: the tiles' layers and
/// draw orders on the way there and back, and their shade once they rest.
class ExtraTileStackMechView : public MechViewT<Engines::ExtraTileStackMech>,
                               public Engines::IExtraTileStackMechListener {
public:
    /// The draw order of a tile at an entry of a stack.
    static int NormalOrderFor(int stackIndex, int entryIndex);
    /// The screen turned: the stacks' tiles take their draw order anew for
    /// `BoardView::rotatedMode` (the board view has put them at their places).
    void FollowTurn();

    // Engines::IExtraTileStackMechListener
    void OnTileStartMoveToExtraStack(Engines::MjTile& tile, Engines::ExtraTileStack& targetStack,
                                     int targetIndex) override;
    void OnTileLandedToExtraStack(Engines::MjTile& tile, Engines::ExtraTileStack& targetStack,
                                  int targetIndex) override;
    void OnTileUndoMovingStart(Engines::MjTile& tile) override;
    void OnTileUndoMovingFinish(Engines::MjTile& tile) override;
    void OnTileChangedAfterShuffle(Engines::MjTile& tile) override;

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    Core::Ref<Stage::Node> _skyLayer;
    Core::Ref<Stage::Node> _extraLayer;
};

}  // namespace Quorlin::Game
