#pragma once

#include <list>
#include <string>

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/M3Pool.h"
#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridPoint.h"

namespace Quorlin::Engines {

class BaseBoardCell;
class BaseMech;
class BaseMechApi;
class BaseTile;
using BaseTilePool = BaseM3PoolT<Core::Shared<BaseTile>>;

/// Told when a core tile moves.
class ITilePositionListener {
public:
    virtual ~ITilePositionListener() = default;
    virtual void OnTilePositionChanged() = 0;
};

/// Told when a core tile changes colour.
class ITileColorListener {
public:
    virtual ~ITileColorListener() = default;
    virtual void OnTileColorChanged() = 0;
};

/// A core tile's saved values; while a state loads it remembers the tile made from it.
class BaseTileState {
public:
    virtual ~BaseTileState() = default;

    /// Takes a tile from the saved pool and loads it from this state.
    Core::Shared<BaseTile> CreateLoadedTile();

    int id = 0;
    Core::Ref<BaseMech> parentMech;
    int colorId = 0;
    bool isOnBoard = false;
    GridPoint pos;
    Core::Ref<BaseTilePool> parentPool;
    Core::Ref<BaseMechApi> api;
    Core::Ref<BaseBoardCell> fixedCell;
    Core::Ref<BaseTile> tempTile;
};

/// A tile of the core board: an id, a colour (below 1: none) and a position. Tiles come from
/// pools through the mech API and go back with Release.
class BaseTile : public Core::Object {
public:
    int Id() const { return _id; }
    Core::Ref<BaseMech> ParentMech() const { return _parentMech; }
    int ColorId() const { return _colorId; }
    GridPoint Pos() const { return _pos; }
    /// The cell nearest to the position, halves going to the even neighbour.
    GridCell NearestGridCell() const;

    void Load(int id, BaseMech& parentMech, const Core::Shared<BaseTilePool>& parentPool, BaseMechApi& api,
              int colorId);
    void Move(GridPoint pos);
    void Move(GridCell pos) { Move(GridPoint(static_cast<float>(pos.row), static_cast<float>(pos.col))); }
    void ChangeColor(int newColorId);
    /// Clear, then back to the pool through the mech API.
    void Release();

    /// "(id{0},{1},{2:F3},{3:F3})" with the colour's name ("noColor" below 1).
    virtual std::string ToString() const;
    virtual void Clear();
    virtual Core::Shared<BaseTileState> CreateState() = 0;
    virtual void SaveState(BaseTileState& state);
    virtual void LoadState(const BaseTileState& state);
    Core::Shared<BaseTileState> CreateSavedState();

    bool isOnBoard = false;
    bool isInPool = false;
    Core::Ref<ITilePositionListener> positionListener;
    Core::Ref<ITileColorListener> colorListener;
    /// The tile's entry in the mech API's list of existing tiles.
    std::list<Core::Shared<BaseTile>>::iterator node{};
    bool hasNode = false;
    /// The state made for the tile in the running save.
    Core::Shared<BaseTileState> tempState;

    Core::Ref<BaseTilePool> ParentPool() const { return _parentPool; }
    Core::Ref<BaseMechApi> Api() const { return _api; }

private:
    int _id = 0;
    Core::Ref<BaseMech> _parentMech;
    int _colorId = 0;
    GridPoint _pos;
    Core::Ref<BaseTilePool> _parentPool;
    Core::Ref<BaseMechApi> _api;
};

/// A core tile that knows the cell type of its board.
template <class TTile, class TBoardCell>
class BaseTileT : public BaseTile {
public:
    void Clear() override {
        PerformClear();
        fixedCell.Reset();
        BaseTile::Clear();
    }
    void SaveState(BaseTileState& state) override {
        BaseTile::SaveState(state);
        state.fixedCell = fixedCell;
        PerformSaveState(state);
    }
    void LoadState(const BaseTileState& state) override {
        BaseTile::LoadState(state);
        fixedCell = Core::RefCast<TBoardCell>(state.fixedCell);
        PerformLoadState(state);
    }

    Core::Ref<TBoardCell> fixedCell;

protected:
    virtual void PerformClear() {}
    virtual void PerformSaveState(BaseTileState& state) = 0;
    virtual void PerformLoadState(const BaseTileState& state) = 0;
};

}  // namespace Quorlin::Engines
