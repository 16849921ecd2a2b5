#include "engine/rules/sources/TileStackMechDescriptor.h"

#include "engine/core/levelfile/BlockImporter.h"
#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/level/TileStackLevelMech.h"
#include "engine/rules/levelfile/BlockImporters.h"
#include "engine/rules/sources/TileStackMech.h"

namespace Quorlin::Engines {

int TileStackMechDescriptor::Id() const { return MechId::TILE_STACK; }
std::string TileStackMechDescriptor::Name() const { return "tile-stack"; }
Core::Shared<BaseMech> TileStackMechDescriptor::CreateMech() const { return Core::MakeShared<TileStackMech>(); }
InLevelIncludingPolicy TileStackMechDescriptor::InLevelIncludingPolicy() const {
    return InLevelIncludingPolicy::Optional;
}
LevelDataImportingPolicy TileStackMechDescriptor::LevelDataImportingPolicy() const {
    return LevelDataImportingPolicy::Always;
}
Core::Shared<BaseLevelMech> TileStackMechDescriptor::CreateLevelMech() const {
    return Core::MakeShared<TileStackLevelMech>();
}
Core::Shared<IBlockImporter> TileStackMechDescriptor::CreateDataBlockImporter(int blockVersion) const {
    return BlockImporters::ForTileStack(blockVersion);
}

}  // namespace Quorlin::Engines
