#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/board/BaseTile.h"
#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridDir.h"
#include "engine/core/round/StateTool.h"

namespace Quorlin::Engines {

/// A cell's saved values.
class BaseBoardCellState {
public:
    virtual ~BaseBoardCellState() = default;
    Core::Shared<BaseTileState> fixedTile;
};

/// One square cell of the core board.
class BaseBoardCell : public Core::Object {
public:
    GridCell Pos() const { return _pos; }
    bool IsEnabled() const { return _isEnabled; }
    void ChangeIsEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// "(row,col)".
    virtual std::string ToString() const;
    virtual void SaveState(BaseBoardCellState& state) = 0;
    virtual void LoadState(const BaseBoardCellState& state) = 0;

    /// Row difference, or column difference on the same row.
    static int CompareByRowCol(const BaseBoardCell& a, const BaseBoardCell& b);

protected:
    GridCell _pos;
    bool _isEnabled = false;
};

/// A cell linked to its four neighbours, holding at most one tile. Set up with Init after
/// construction: a cell that is not a TBoardCell fails there with std::bad_cast.
template <class TBoardCell, class TTile>
class BaseBoardCellT : public BaseBoardCell {
public:
    void Init(GridCell pos) {
        auto* casted = dynamic_cast<TBoardCell*>(this);
        if (!casted) throw std::bad_cast();
        _castedThis = Core::Ref<TBoardCell>(casted);
        _pos = pos;
    }

    void LoadAdjCells(Core::Ref<TBoardCell> left, Core::Ref<TBoardCell> right, Core::Ref<TBoardCell> up,
                      Core::Ref<TBoardCell> down) {
        LeftCell = std::move(left);
        RightCell = std::move(right);
        UpCell = std::move(up);
        DownCell = std::move(down);
    }

    /// The neighbour in a main direction; any other direction gives the cell itself.
    Core::Ref<TBoardCell> GetAdjCell(const GridDir& dir) const {
        if (dir == GridDir::RIGHT) return RightCell;
        if (dir == GridDir::DOWN) return DownCell;
        if (dir == GridDir::LEFT) return LeftCell;
        if (dir == GridDir::UP) return UpCell;
        return _castedThis;
    }

    /// Self (when asked), left, right, up, down; missing ones as null or skipped.
    std::vector<Core::Ref<TBoardCell>> EnumerateAdjCells(bool includeSelf, bool nullAllowed) const {
        std::vector<Core::Ref<TBoardCell>> cells;
        if (includeSelf) cells.push_back(_castedThis);
        for (const auto* cell : {&LeftCell, &RightCell, &UpCell, &DownCell}) Append(cells, *cell, nullAllowed);
        return cells;
    }

    /// As EnumerateAdjCells, then the up neighbour's left and right, then the down neighbour's.
    std::vector<Core::Ref<TBoardCell>> EnumerateAroundCells(bool includeSelf, bool nullAllowed) const {
        auto cells = EnumerateAdjCells(includeSelf, nullAllowed);
        for (const auto* vertical : {&UpCell, &DownCell}) {
            auto* cell = vertical->Get();
            Append(cells, cell ? cell->LeftCell : Core::Ref<TBoardCell>(), nullAllowed);
            Append(cells, cell ? cell->RightCell : Core::Ref<TBoardCell>(), nullAllowed);
        }
        return cells;
    }

    virtual void Dispose() {
        LeftCell.Reset();
        RightCell.Reset();
        UpCell.Reset();
        DownCell.Reset();
        fixedTile.Reset();
    }

    void SaveState(BaseBoardCellState& state) override {
        state.fixedTile = StateTool::SaveTile(fixedTile.Get());
        PerformSaveState(state);
    }
    void LoadState(const BaseBoardCellState& state) override {
        fixedTile = StateTool::LoadTile<TTile>(state.fixedTile);
        PerformLoadState(state);
    }

    Core::Ref<TBoardCell> LeftCell;
    Core::Ref<TBoardCell> RightCell;
    Core::Ref<TBoardCell> UpCell;
    Core::Ref<TBoardCell> DownCell;
    Core::Ref<TTile> fixedTile;

protected:
    virtual void PerformSaveState(BaseBoardCellState& state) = 0;
    virtual void PerformLoadState(const BaseBoardCellState& state) = 0;

private:
    static void Append(std::vector<Core::Ref<TBoardCell>>& cells, const Core::Ref<TBoardCell>& cell, bool nullAllowed) {
        if (cell || nullAllowed) cells.push_back(cell);
    }

    Core::Ref<TBoardCell> _castedThis;
};

}  // namespace Quorlin::Engines
