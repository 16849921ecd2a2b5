/*
 * Declares the version 1 block of the tile-stack mech, in which each stack has two integers and
 * its own integer list, and the importer that hands the stacks to the level.
 */
#pragma once

#include <vector>

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/MechId.h"
#include "engine/rules/level/TileStackLevelMech.h"

namespace Quorlin::Engines {

struct TileStackMechBlockStack {
    int p = 0;
    int d = 0;
    std::vector<int> il;
    void Bind(Core::Fields& fields) { FIELDS(fields, p, d, il); }
};

struct TileStackMechBlockDataV1 : VersionedBlockData<1> {
    std::vector<TileStackMechBlockStack> stacks;
    void Bind(Core::Fields& fields) { FIELDS(fields, stacks); }
};

// The second base is what a dynamic_cast search for ITileStackLevelMechImporter matches; without
// it the block would load but not be found.
class TileStackMechBlockImporterV1 : public BlockImporter<TileStackMechBlockDataV1>,
                                     public ITileStackLevelMechImporter {
public:
    TileStackMechBlockImporterV1() : BlockImporter(MechId::TILE_STACK) {}
    std::vector<TileStackLevelMech::Stack> EnumerateStacks() const override;
};

}  // namespace Quorlin::Engines
