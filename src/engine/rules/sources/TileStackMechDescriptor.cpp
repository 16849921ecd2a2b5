/*
 * Makes the tile-stack mech, the object for its level records and the importer for its data block.
 * Callers see base types only, and the block version is passed straight on to choose the importer.
 */
#include "engine/rules/sources/TileStackMechDescriptor.h"

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/level/TileStackLevelMech.h"
#include "engine/rules/levelfile/BlockImporters.h"
#include "engine/rules/sources/TileStackMech.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> TileStackMechDescriptor::CreateMech() const { return Core::MakeShared<TileStackMech>(); }
Core::Shared<BaseLevelMech> TileStackMechDescriptor::CreateLevelMech() const {
    return Core::MakeShared<TileStackLevelMech>();
}
Core::Shared<IBlockImporter> TileStackMechDescriptor::CreateDataBlockImporter(int blockVersion) const {
    return BlockImporters::ForTileStack(blockVersion);
}

}  // namespace Quorlin::Engines
