#include "engine/rules/finish/FinishMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/finish/FinishMech.h"

namespace Quorlin::Engines {

int FinishMechDescriptor::Id() const { return MechId::FINISH; }
std::string FinishMechDescriptor::Name() const { return "finish"; }
Core::Shared<BaseMech> FinishMechDescriptor::CreateMech() const { return Core::MakeShared<FinishMech>(); }
InLevelIncludingPolicy FinishMechDescriptor::InLevelIncludingPolicy() const { return InLevelIncludingPolicy::Always; }
LevelDataImportingPolicy FinishMechDescriptor::LevelDataImportingPolicy() const {
    return LevelDataImportingPolicy::Never;
}

}  // namespace Quorlin::Engines
