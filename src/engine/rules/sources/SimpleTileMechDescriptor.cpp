/*
 * Makes the simple-tile mech, the object for its level data and the importer for its data block.
 * Each factory returns a base type, so callers need no concrete class; the block version is all
 * that selects the importer.
 */
#include "engine/rules/sources/SimpleTileMechDescriptor.h"

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/level/SimpleTileLevelMech.h"
#include "engine/rules/levelfile/BlockImporters.h"
#include "engine/rules/sources/SimpleTileMech.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> SimpleTileMechDescriptor::CreateMech() const { return Core::MakeShared<SimpleTileMech>(); }
Core::Shared<BaseLevelMech> SimpleTileMechDescriptor::CreateLevelMech() const {
    return Core::MakeShared<SimpleTileLevelMech>();
}
Core::Shared<IBlockImporter> SimpleTileMechDescriptor::CreateDataBlockImporter(int blockVersion) const {
    return BlockImporters::ForSimpleTile(blockVersion);
}

}  // namespace Quorlin::Engines
