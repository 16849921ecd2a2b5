/*
 * Makes the single-tile mech, the object for its level entries and the importer for its data
 * block. The results are handed out as base types, and the importer depends on nothing but the
 * block version passed in.
 */
#include "engine/rules/sources/SingleTileMechDescriptor.h"

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/level/SingleTileLevelMech.h"
#include "engine/rules/levelfile/BlockImporters.h"
#include "engine/rules/sources/SingleTileMech.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> SingleTileMechDescriptor::CreateMech() const { return Core::MakeShared<SingleTileMech>(); }
Core::Shared<BaseLevelMech> SingleTileMechDescriptor::CreateLevelMech() const {
    return Core::MakeShared<SingleTileLevelMech>();
}
Core::Shared<IBlockImporter> SingleTileMechDescriptor::CreateDataBlockImporter(int blockVersion) const {
    return BlockImporters::ForSingleTile(blockVersion);
}

}  // namespace Quorlin::Engines
