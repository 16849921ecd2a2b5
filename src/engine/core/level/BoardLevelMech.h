#pragma once

#include <vector>

#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridRect.h"
#include "engine/core/grid/GridVector.h"
#include "engine/core/level/BaseLevelMech.h"

namespace Quorlin::Engines {

/// What a board block gives the level model.
class IBoardLevelMechImporter {
public:
    virtual ~IBoardLevelMechImporter() = default;
    virtual GridRect GetBoardArea() const = 0;
    /// The level editor's offset; loading does not use it.
    virtual GridVector EditorCellDelta() const = 0;
    /// The enabled cells in file order; a number outside the area is an engine error.
    virtual std::vector<GridCell> EnumerateEnabledBoardCells() const = 0;
};

/// The core board's record: the area in cells and the cells that exist.
class BoardLevelMech : public BaseLevelMech {
public:
    void Import(IBaseLevelImporter& importer) override;

    GridRect Area{};
    std::vector<GridCell> EnabledCells;
};

}  // namespace Quorlin::Engines
