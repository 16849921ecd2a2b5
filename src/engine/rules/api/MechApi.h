#pragma once

#include <vector>

#include "base/InsertionMap.h"
#include "base/Ref.h"
#include "engine/core/mech/BaseMechApiT.h"
#include "engine/core/round/LevelRoundTimeLine.h"
#include "engine/rules/cellboard/BoardCell.h"
#include "engine/rules/cellboard/Tile.h"

namespace Quorlin::Engines {

class BarMech;
class BoostActionMech;
class ExtraTileStackMech;
class FailProlongMech;
class FinishMech;
class GoldenShellMech;
class IStabilizableMech;
class IStabilizationReactMech;
class InputMech;
class LevelRound;
class MjBoardMech;
class MjTile;
class ShuffleMech;
class SimpleTileMech;
class SingleTileMech;
class TileStackMech;

/// The game's saved mech API; it adds nothing.
class MechApiState : public BaseMechApiState {};

/// The game's mech API: direct references to the round's mechs, every game tile by id, the
/// bookkeeping that decides when the round has settled, and the operations that touch
/// several mechs at once (picking into the bar and undoing it, sending to the extra stacks,
/// quitting, the debug outcomes).
class MechApi : public BaseMechApiT<BoardCell, Tile>, public LevelRoundTimeLine::IListener {
public:
    /// Tiles of one mark that vanish together in the bar.
    static constexpr int TILE_MATCH_SIZE = 3;

    void Init(BaseLevelRound& levelRound) override;
    void Load() override;
    void Start() override;
    void Clear() override;

    /// Registers a game tile: its API, parent mech, id and mark; an id already present is an error.
    void LoadTile(const Core::Shared<MjTile>& tile, BaseMech& parentMech, int tileId, int markId);
    /// The engine error "tile id{0} not found" for an unknown id.
    const Core::Shared<MjTile>& GetTileById(int tileId) const;
    const Core::InsertionMap<int, Core::Shared<MjTile>>& TilesById() const { return _tilesById; }

    /// Every stabilizable mech is stable and the time line has no task.
    bool AreAllMechIsStable() const;

    /// False, with nothing changed, for a tile that is not free on the board or while the bar
    /// is full or the boost shuffle runs.
    bool TryPickTileFromBoard(int tileId);
    void UndoPickTileFromBoard();
    void ClearUndoPickTileFromBoardData();
    /// Moves up to `countLimit` bar tiles, chosen by the generator, to the extra stacks.
    void SendTilesFromBarToExtraBoard(int countLimit);
    void ExitRound();
    void ForceWinForDebug();
    void ForceLoseForDebug();
    void OnAssistActionUsed() { AssistActionWasUsed = true; }

    void OnTimeLineTaskListBecomeEmpty() override { HandleMechStabilized(); }
    void OnTimeLineTaskListBecomeNotEmpty() override { HandleMechDestabilized(); }

    Core::Ref<Engines::InputMech> InputMech;
    Core::Ref<Engines::FinishMech> FinishMech;
    Core::Ref<Engines::MjBoardMech> MjBoardMech;
    Core::Ref<Engines::ShuffleMech> ShuffleMech;
    Core::Ref<Engines::BarMech> BarMech;
    Core::Ref<Engines::SimpleTileMech> SimpleTileMech;
    Core::Ref<Engines::SingleTileMech> SingleTileMech;
    Core::Ref<Engines::TileStackMech> TileStackMech;
    Core::Ref<Engines::BoostActionMech> BoostActionMech;
    Core::Ref<Engines::ExtraTileStackMech> ExtraTileStackMech;
    Core::Ref<Engines::FailProlongMech> FailProlongMech;
    Core::Ref<Engines::GoldenShellMech> GoldenShellMech;
    bool AssistActionWasUsed = false;

protected:
    Core::Shared<BaseMechApiState> PerformCreateState() override { return Core::MakeShared<MechApiState>(); }
    void PerformSaveState(BaseMechApiState&) override {}
    void PerformLoadState(const BaseMechApiState&) override {}

private:
    void HandleMechStabilized();
    void HandleMechDestabilized();
    void FillMechReferences();
    void DropMechReferences();

    std::vector<Core::Ref<IStabilizableMech>> _stabilizableMechs;
    std::vector<Core::Ref<IStabilizationReactMech>> _stabilizationReactMechs;
    Core::InsertionMap<int, Core::Shared<MjTile>> _tilesById;
    Core::Ref<LevelRound> _levelRound;
};

}  // namespace Quorlin::Engines
