#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/rules/sources/TileStackMech.h"
#include "level/views/MechView.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class TileStackView;

/// The view of the board's tile stacks: each stack falls in as one body on the first page while
/// its top tile's picture rolls in; undo flights and shuffles as for single tiles.
class TileStackMechView : public MechViewT<Engines::TileStackMech>, public Engines::ITileStackMechListener {
public:
    TileStackMechView();
    ~TileStackMechView() override;

    void BeginWork() override;

    // Engines::ITileStackMechListener
    void OnTileUndoMovingStart(Engines::MjTile& tile) override;
    void OnTileUndoMovingFinish(Engines::MjTile& tile) override;
    void OnTileChangedAfterShuffle(Engines::MjTile& tile) override;

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    Core::Ref<Stage::Node> _skyLayer;
    Core::Ref<Stage::Node> _tilesLayer;
    std::vector<Core::Shared<TileStackView>> _stackViewsForBeginWork;
    /// Started bodies live until they land (their fall belongs to them).
    std::vector<Core::Shared<TileStackView>> _fallingStackViews;
};

}  // namespace Quorlin::Game
