#pragma once

#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/rules/sources/SingleTileMech.h"
#include "level/views/MechView.h"

namespace Quorlin::Core {
class ParallelProcess;
}
namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BaseMjTileView;

/// The view of the board's single tiles: their first-page drop-in, their undo flights and
/// their pictures after a shuffle. Raises AppearFxCompleteEvent when every drop-in has landed.
class SingleTileMechView : public MechViewT<Engines::SingleTileMech>, public Engines::ISingleTileMechListener {
public:
    static Core::Ref<SingleTileMechView> CurrentInstance();
    /// When a tile or stack at `point` starts its first-page drop-in, in seconds after work
    /// begins: in portrait the bottom rows and left columns first, plus a little jitter.
    static float AppearDelay(Engines::GridPoint point);

    /// Every prepared drop-in has ended (landed, or ended early by a covering change).
    Core::Event<> AppearFxCompleteEvent;
    /// The drop-in of the current work has ended (AppearFxCompleteEvent was raised).
    bool IsAppearFxComplete() const { return _appearFxComplete; }

    void BeginWork() override;

    // Engines::ISingleTileMechListener
    void OnTileUndoMovingStart(Engines::MjTile& tile) override;
    void OnTileUndoMovingFinish(Engines::MjTile& tile) override;
    void OnTileChangedAfterShuffle(Engines::MjTile& tile) override;

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void OnAllAppearFxDone();

    bool _appearFxComplete = false;
    Core::Ref<Stage::Node> _skyLayer;
    Core::Ref<Stage::Node> _tilesLayer;
    std::vector<Core::Ref<BaseMjTileView>> _tileViewsForBeginWork;
    Core::Shared<Core::ParallelProcess> _appearProcess;
};

}  // namespace Quorlin::Game
