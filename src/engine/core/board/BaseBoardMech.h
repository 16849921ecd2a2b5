#pragma once

#include <algorithm>
#include <vector>

#include "base/Ref.h"
#include "engine/core/M3Exception.h"
#include "engine/core/board/BaseBoardCell.h"
#include "engine/core/board/BaseTile.h"
#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridRect.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/core/round/StateTool.h"

namespace Quorlin::Engines {

/// Told when tiles are put on or taken off the core board.
class IBoardMechListener {
public:
    virtual ~IBoardMechListener() = default;
    virtual void OnBoardTileAdded(const Core::Shared<BaseTile>& tile) = 0;
    virtual void OnBoardTileRemoved(const Core::Shared<BaseTile>& tile, bool isSilent) = 0;
};

/// The core board's saved values: its tiles, and one cell state per cell of the area.
class BaseBoardMechState : public BaseMechState {
public:
    std::vector<Core::Shared<BaseTileState>> tiles;
    std::vector<Core::Shared<BaseBoardCellState>> cells;
};

/// The board of square cells that every round has; it reads its area and enabled cells from
/// the level's board record.
class BaseBoardMech : public BaseMech {
public:
    /// Boards larger than this are refused as broken level data.
    static constexpr long long MAX_CELL_COUNT = 1 << 16;

    GridRect Area() const { return _area; }

    virtual std::vector<Core::Ref<BaseBoardCell>> EnumerateBaseBoardCells() const = 0;
    virtual std::vector<Core::Ref<BaseTile>> EnumerateBaseTiles() const = 0;
    virtual Core::Shared<BaseBoardCellState> CreateCellState() const = 0;

    Core::Ref<IBoardMechListener> listener;

protected:
    /// The level's board area and enabled cells, checked: negative counts, a board larger
    /// than MAX_CELL_COUNT or an enabled cell outside the area is an engine error.
    struct Layout {
        GridRect area;
        std::vector<GridCell> enabledCells;
    };
    Layout ReadLayout(BaseLevel& level) const;

    [[noreturn]] void ThrowNotOnBoard() const;
    [[noreturn]] void ThrowAlreadyOnBoard() const;

    GridRect _area;
};

/// The core board over cells of type TBoardCell holding tiles of type TTile.
template <class TBoardCell, class TTile>
class BaseBoardMechT : public BaseBoardMech {
public:
    /// Takes the area, builds and links one cell per cell of it, then enables the level's cells.
    void Load(BaseLevel& level) override {
        Layout layout = ReadLayout(level);
        _area = layout.area;
        CreateCells();
        LinkCells();
        for (const GridCell& pos : layout.enabledCells) {
            const auto& cell = GetCell(pos);
            cell->ChangeIsEnabled(true);
            enabledCells.push_back(cell);
        }
    }

    /// The cell at pos; outside the area std::out_of_range.
    const Core::Ref<TBoardCell>& GetCell(GridCell pos) const {
        return _cellRows.at(static_cast<std::size_t>(pos.row)).at(static_cast<std::size_t>(pos.col));
    }
    /// With the check, null outside the area.
    Core::Ref<TBoardCell> GetCell(GridCell pos, bool withCheck) const {
        if (withCheck && (pos.row < 0 || pos.col < 0 || pos.row >= _area.rowCount || pos.col >= _area.colCount))
            return nullptr;
        return GetCell(pos);
    }

    void LoadTileInCell(const Core::Shared<TTile>& tile, GridCell pos) {
        if (tile->isOnBoard) ThrowAlreadyOnBoard();
        // Looked up first: a cell outside the area fails before anything changes.
        const auto& cell = GetCell(pos);
        tiles.push_back(tile);
        tile->isOnBoard = true;
        tile->fixedCell = cell;
        cell->fixedTile = Core::Ref<TTile>(tile);
        tile->Move(pos);
    }

    void AddTile(const Core::Shared<TTile>& tile) {
        if (tile->isOnBoard) ThrowAlreadyOnBoard();
        tiles.push_back(tile);
        tile->isOnBoard = true;
        if (auto* watcher = listener.Get()) watcher->OnBoardTileAdded(tile);
    }

    void RemoveTile(const Core::Shared<TTile>& tile, bool isSilent) {
        if (!tile->isOnBoard) ThrowNotOnBoard();
        // Held here: the list may own the last reference, and the listener still needs it.
        Core::Shared<TTile> keep = tile;
        const auto it = std::find(tiles.begin(), tiles.end(), keep);
        if (it == tiles.end()) ThrowNotOnBoard();
        tiles.erase(it);
        keep->isOnBoard = false;
        if (auto* watcher = listener.Get()) watcher->OnBoardTileRemoved(keep, isSilent);
    }

    void Dispose() override {
        for (const auto& tile : tiles) {
            if (!tile->isOnBoard) ThrowNotOnBoard();
            tile->isOnBoard = false;
            tile->Release();
        }
        tiles.clear();
        for (const auto& cell : cells) cell->Dispose();
        cells.clear();
        _cellRows.clear();
        enabledCells.clear();
    }

    std::vector<Core::Ref<BaseBoardCell>> EnumerateBaseBoardCells() const override {
        return {cells.begin(), cells.end()};
    }
    std::vector<Core::Ref<BaseTile>> EnumerateBaseTiles() const override { return {tiles.begin(), tiles.end()}; }

    Core::Shared<BaseMechState> CreateState() override { return Core::MakeShared<BaseBoardMechState>(); }
    /// Tiles by the states made for them in the running save, then one state per cell.
    void SaveState(BaseMechState& state) override {
        auto& boardState = dynamic_cast<BaseBoardMechState&>(state);
        boardState.tiles = StateTool::SaveTileCollection(tiles);
        boardState.cells.clear();
        for (const auto& cell : cells) {
            auto cellState = CreateCellState();
            cell->SaveState(*cellState);
            boardState.cells.push_back(std::move(cellState));
        }
    }
    /// Tiles by the tiles made again from their states in the running load, then the cells.
    void LoadState(const BaseMechState& state) override {
        const auto& boardState = dynamic_cast<const BaseBoardMechState&>(state);
        StateTool::LoadTileCollection<TTile>(boardState.tiles, tiles);
        for (std::size_t i = 0; i < cells.size() && i < boardState.cells.size(); ++i)
            cells[i]->LoadState(*boardState.cells[i]);
    }

    std::vector<Core::Shared<TTile>> tiles;
    /// In the order of creation (the area's cell order).
    std::vector<Core::Shared<TBoardCell>> cells;
    std::vector<Core::Ref<TBoardCell>> enabledCells;

protected:
    virtual Core::Shared<TBoardCell> CreateCell(GridCell pos) = 0;

private:
    void CreateCells() {
        for (const GridCell& pos : _area.Cells()) {
            auto cell = CreateCell(pos);
            cell->Init(pos);
            if (pos.col == 0) _cellRows.emplace_back();
            _cellRows.at(static_cast<std::size_t>(pos.row)).push_back(cell);
            cells.push_back(std::move(cell));
        }
    }

    void LinkCells() {
        for (const auto& cell : cells) {
            const GridCell pos = cell->Pos();
            cell->LoadAdjCells(GetCell(pos.LeftCell(), true), GetCell(pos.RightCell(), true),
                               GetCell(pos.UpCell(), true), GetCell(pos.DownCell(), true));
        }
    }

    std::vector<std::vector<Core::Ref<TBoardCell>>> _cellRows;
};

}  // namespace Quorlin::Engines
