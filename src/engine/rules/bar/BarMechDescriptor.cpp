#include "engine/rules/bar/BarMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/level/BarLevelMech.h"

namespace Quorlin::Engines {

int BarMechDescriptor::Id() const { return MechId::BAR; }
std::string BarMechDescriptor::Name() const { return "bar"; }
Core::Shared<BaseMech> BarMechDescriptor::CreateMech() const { return Core::MakeShared<BarMech>(); }
InLevelIncludingPolicy BarMechDescriptor::InLevelIncludingPolicy() const { return InLevelIncludingPolicy::Always; }
LevelDataImportingPolicy BarMechDescriptor::LevelDataImportingPolicy() const {
    return LevelDataImportingPolicy::Optional;
}
Core::Shared<BaseLevelMech> BarMechDescriptor::CreateLevelMech() const { return Core::MakeShared<BarLevelMech>(); }

}  // namespace Quorlin::Engines
