/*
 * Makes the round mech, the level mech and the data importer for hidden tiles. The importer is
 * chosen by block version, and HiddenTileMech::Load later reads its percentage from the
 * HiddenTileLevelMech.
 */
#include "engine/rules/hidden/HiddenTileMechDescriptor.h"

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/hidden/HiddenTileMech.h"
#include "engine/rules/level/HiddenTileLevelMech.h"
#include "engine/rules/levelfile/BlockImporters.h"

namespace Quorlin::Engines {

Core::Shared<BaseMech> HiddenTileMechDescriptor::CreateMech() const { return Core::MakeShared<HiddenTileMech>(); }
Core::Shared<BaseLevelMech> HiddenTileMechDescriptor::CreateLevelMech() const {
    return Core::MakeShared<HiddenTileLevelMech>();
}
Core::Shared<IBlockImporter> HiddenTileMechDescriptor::CreateDataBlockImporter(int blockVersion) const {
    return BlockImporters::ForHiddenTile(blockVersion);
}

}  // namespace Quorlin::Engines
