/*
 * Reads the board block of a level file in its three versions. Each data struct binds the fields
 * of its version, and an importer on top answers the board's area, editor offset and enabled
 * cells. Version 1 uses a constant area, while versions 2 and 3 share one template because their
 * structs name the size, offset and cell fields alike.
 */
#pragma once

#include <vector>

#include "engine/core/level/BoardLevelMech.h"
#include "engine/core/levelfile/BlockImporter.h"
#include "engine/core/levelfile/LevelFileErrors.h"
#include "engine/core/mech/BaseMechDescriptor.h"

namespace Quorlin::Engines {

// The size is bound along with the cells, yet a block that says 5x5 still gets 9x11 from
// GetBoardArea.
struct BoardMechBlockDataV1 : VersionedBlockData<1> {
    int rowCount = 0;
    int colCount = 0;
    std::vector<int> cells;
    void Bind(Core::Fields& fields) { FIELDS(fields, rowCount, colCount, cells); }
};

struct BoardMechBlockDataV2 : VersionedBlockData<2> {
    bool isMultiPage = false;
    int deltaRow = 0;
    int deltaCol = 0;
    int rowCount = 0;
    int colCount = 0;
    std::vector<int> cells;
    void Bind(Core::Fields& fields) { FIELDS(fields, isMultiPage, deltaRow, deltaCol, rowCount, colCount, cells); }
};

// Version 2's fields without isMultiPage.
struct BoardMechBlockDataV3 : VersionedBlockData<3> {
    int deltaRow = 0;
    int deltaCol = 0;
    int rowCount = 0;
    int colCount = 0;
    std::vector<int> cells;
    void Bind(Core::Fields& fields) { FIELDS(fields, deltaRow, deltaCol, rowCount, colCount, cells); }
};

/// The oldest board block: a fixed area of 9 rows and 11 columns, whatever the block says.
class BoardMechBlockImporterV1 : public BlockImporter<BoardMechBlockDataV1>, public IBoardLevelMechImporter {
public:
    static constexpr int AREA_ROW_COUNT = 9;
    static constexpr int AREA_COL_COUNT = 11;

    BoardMechBlockImporterV1();
    GridRect GetBoardArea() const override;
    GridVector EditorCellDelta() const override;
    std::vector<GridCell> EnumerateEnabledBoardCells() const override;
};

/// The area at (0, 0) of the block's size; sizes that are negative or too large are errors.
GridRect BoardAreaOfSize(int rowCount, int colCount);

/// A board block that gives its own area and the editor's offset.
template <class T>
class SizedBoardBlockImporter : public BlockImporter<T>, public IBoardLevelMechImporter {
public:
    // The this-> is required because Data() belongs to a base that depends on T.
    GridRect GetBoardArea() const override { return SizedArea(this->Data().rowCount, this->Data().colCount); }
    GridVector EditorCellDelta() const override { return GridVector(this->Data().deltaRow, this->Data().deltaCol); }
    // Reads the base's _boardArea and does not call GetBoardArea, so the area must be in place
    // before this runs.
    std::vector<GridCell> EnumerateEnabledBoardCells() const override {
        return CellsOfArea(this->_boardArea, this->Data().cells, "BoardMechBlockImporter");
    }

protected:
    SizedBoardBlockImporter() : BlockImporter<T>(BaseMechId::BOARD) {}
    static GridRect SizedArea(int rowCount, int colCount) { return BoardAreaOfSize(rowCount, colCount); }
};

// A further version can join this way if its struct has rowCount, colCount, deltaRow, deltaCol and
// cells.
class BoardMechBlockImporterV2 : public SizedBoardBlockImporter<BoardMechBlockDataV2> {};
class BoardMechBlockImporterV3 : public SizedBoardBlockImporter<BoardMechBlockDataV3> {};

}  // namespace Quorlin::Engines
