#include "engine/rules/finish/FailProlongMechDescriptor.h"

#include "engine/rules/MechId.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/finish/FailProlongMech.h"

namespace Quorlin::Engines {

int FailProlongMechDescriptor::Id() const { return MechId::FAIL_PROLONG; }
std::string FailProlongMechDescriptor::Name() const { return "fail-prolong"; }
Core::Shared<BaseMech> FailProlongMechDescriptor::CreateMech() const { return Core::MakeShared<FailProlongMech>(); }
InLevelIncludingPolicy FailProlongMechDescriptor::InLevelIncludingPolicy() const {
    return InLevelIncludingPolicy::Always;
}
LevelDataImportingPolicy FailProlongMechDescriptor::LevelDataImportingPolicy() const {
    return LevelDataImportingPolicy::Never;
}

}  // namespace Quorlin::Engines
