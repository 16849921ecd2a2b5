#include "engine/rules/sources/ExtraTileStackMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/sources/ExtraTileStackMech.h"

namespace Quorlin::Engines {

int ExtraTileStackMechDescriptor::Id() const { return MechId::EXTRA_TILE_STACK; }
std::string ExtraTileStackMechDescriptor::Name() const { return "extra-tile-stack"; }
Core::Shared<BaseMech> ExtraTileStackMechDescriptor::CreateMech() const {
    return Core::MakeShared<ExtraTileStackMech>();
}
InLevelIncludingPolicy ExtraTileStackMechDescriptor::InLevelIncludingPolicy() const {
    return InLevelIncludingPolicy::Always;
}
LevelDataImportingPolicy ExtraTileStackMechDescriptor::LevelDataImportingPolicy() const {
    return LevelDataImportingPolicy::Never;
}

}  // namespace Quorlin::Engines
