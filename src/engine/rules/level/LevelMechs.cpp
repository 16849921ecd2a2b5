// The records' imports: each reads its typed block importer.
#include "engine/core/grid/GridDir.h"
#include "engine/core/level/BoardLevelMech.h"
#include "engine/core/level/IBaseLevelImporter.h"
#include "engine/rules/level/HiddenTileLevelMech.h"
#include "engine/rules/level/MjBoardLevelMech.h"
#include "engine/rules/level/ShuffleLevelMech.h"
#include "engine/rules/level/SimpleTileLevelMech.h"
#include "engine/rules/level/SingleTileLevelMech.h"
#include "engine/rules/level/TileStackLevelMech.h"

namespace Quorlin::Engines {

// Area is replaced but the cells are appended, so the record must hold no cells before an import
// if the two are to match.
void BoardLevelMech::Import(IBaseLevelImporter& importer) {
    const auto& board = importer.GetMech<IBoardLevelMechImporter>();
    Area = board.GetBoardArea();
    for (const auto& cell : board.EnumerateEnabledBoardCells()) EnabledCells.push_back(cell);
}

void MjBoardLevelMech::Import(IBaseLevelImporter& importer) {
    const auto& board = importer.GetMech<IMjBoardLevelMechImporter>();
    _variationCount = board.GetVariationCount();
    _customVariationsMode = board.GetCustomVariationsMode();
}

void ShuffleLevelMech::Import(IBaseLevelImporter& importer) {
    _difficultyCoef = importer.GetMech<IShuffleLevelMechImporter>().GetDifficultyCoef();
}

// The importer checks the range inside the getter, so a share of 101 throws here before the field
// is changed.
void HiddenTileLevelMech::Import(IBaseLevelImporter& importer) {
    _generationPercent = importer.GetMech<IHiddenTileLevelMechImporter>().GetGenerationPercent();
}

// Tiles keep the order in which the importer lists them, and are added behind those already in the
// record.
void SimpleTileLevelMech::Import(IBaseLevelImporter& importer) {
    for (const auto& tile : importer.GetMech<ISimpleTileLevelMechImporter>().EnumerateTiles()) Tiles.push_back(tile);
}

void SingleTileLevelMech::Import(IBaseLevelImporter& importer) {
    for (const auto& entry : importer.GetMech<ISingleTileLevelMechImporter>().EnumerateEntries())
        Entries.push_back(entry);
}

// Keeps the direction's id alone, so a stack can be copied and moved freely without holding a
// reference; Dir() looks the shared direction up again on each call.
TileStackLevelMech::Stack::Stack(GridPoint pos, const GridDir& dir, std::vector<int> tileIds)
    : _pos(pos), _dirId(dir.id), _tileIds(std::move(tileIds)) {}

const GridDir& TileStackLevelMech::Stack::Dir() const { return GridDir::FromId(_dirId); }

void TileStackLevelMech::Import(IBaseLevelImporter& importer) {
    // The list is returned by value and lives until the loop ends, so each stack can be moved out
    // of it without copying its tile ids.
    for (auto& stack : importer.GetMech<ITileStackLevelMechImporter>().EnumerateStacks())
        Stacks.push_back(std::move(stack));
}

}  // namespace Quorlin::Engines
