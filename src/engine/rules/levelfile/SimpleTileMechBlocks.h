#pragma once

#include <vector>

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/MechId.h"
#include "engine/rules/level/SimpleTileLevelMech.h"

namespace Quorlin::Engines {

/// A tile with its mark, as the simple-tile blocks write it.
struct SimpleTileMechBlockTile {
    int i = 0;
    int m = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, i, m); }
};

struct SimpleTileMechBlockDataV1 : VersionedBlockData<1> {
    std::vector<SimpleTileMechBlockTile> tiles;
    void Bind(Core::Fields& fields) { FIELDS(fields, tiles); }
};

struct SimpleTileMechBlockDataV2 : VersionedBlockData<2> {
    std::vector<int> tileIds;
    std::vector<SimpleTileMechBlockTile> customTiles;
    void Bind(Core::Fields& fields) { FIELDS(fields, tileIds, customTiles); }
};

/// Tiles without marks; the block's marks are not read.
class SimpleTileMechBlockImporterV1 : public BlockImporter<SimpleTileMechBlockDataV1>,
                                      public ISimpleTileLevelMechImporter {
public:
    SimpleTileMechBlockImporterV1() : BlockImporter(MechId::SIMPLE_TILE) {}
    std::vector<SimpleTileLevelMech::Tile> EnumerateTiles() const override;
};

/// Tiles without marks, then tiles with the marks the level fixes.
class SimpleTileMechBlockImporterV2 : public BlockImporter<SimpleTileMechBlockDataV2>,
                                      public ISimpleTileLevelMechImporter {
public:
    SimpleTileMechBlockImporterV2() : BlockImporter(MechId::SIMPLE_TILE) {}
    std::vector<SimpleTileLevelMech::Tile> EnumerateTiles() const override;
};

}  // namespace Quorlin::Engines
